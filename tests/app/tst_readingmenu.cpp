#include "fulldisk.h"
#include "pdftools.h"
#include "programfixture.h"
#include "testfiles.h"
#include "windowfixture.h"
#include "windows/frmhalcyraresult.h"

#include <optional>
#include <QDir>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The reading for 5 February: Aquarius, as the program shows it.
frmHalcyraResult* aquarius(ProgramFixture& fixture)
{
    return fixture.askForReading(5, 2);
}

QString traitsShown(frmHalcyraResult* result, int index)
{
    return ProgramFixture::control<QPlainTextEdit>(result, QStringLiteral("txtTraits(%1)").arg(index))
        ->toPlainText();
}

} // namespace

class TestReadingMenu : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void fileMenuOffersTheReadingBetweenBackAndExit()
    {
        WindowFixture fixture;
        auto* result = fixture.load<frmHalcyraResult>();

        QStringList menuBar;
        for (const QAction* menu : result->menuBar()->actions())
            menuBar << menu->text();
        QCOMPARE(menuBar, (QStringList{"&File", "&Help", "&Donate"}));

        QStringList entries;
        for (const QAction* entry : result->menuBar()->actions().constFirst()->menu()->actions()) {
            entries << (entry->isSeparator() ? QStringLiteral("-")
                                             : entry->objectName() + QLatin1Char(' ') + entry->text() +
                                                   QLatin1Char(' ') + entry->shortcut().toString());
        }
        QCOMPARE(entries,
                 (QStringList{"mnuBack &Back ", "-", "mnuPrint &Print... Ctrl+P",
                              "mnuExportPdf Export as P&DF... ", "mnuExportPicture Export as Pic&ture... ",
                              "mnuExportPalette Export P&alette... ", "mnuCopyReading &Copy Reading ", "-",
                              "mnuExit E&xit "}));
    }

    void ctrlPPrints()
    {
        ProgramFixture fixture;
        auto* result = aquarius(fixture);
        result->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(result));

        QTest::keyClick(result, Qt::Key_P, Qt::ControlModifier);

        QCOMPARE(fixture.desktop.printDialogCount, 1);
    }

    // The fake print dialog prints into a PDF file; one in a missing folder stands for a printer that fails.
    void printingPutsTheReadingOnTheChosenPrinter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("printed");
        QTest::newRow("printed") << QStringLiteral("printed.pdf") << true;
        QTest::newRow("printer fails") << QStringLiteral("no-such-folder/printed.pdf") << false;
    }

    void printingPutsTheReadingOnTheChosenPrinter()
    {
        QFETCH(QString, name);
        QFETCH(bool, printed);
        ProgramFixture fixture;
        auto* result = aquarius(fixture);
        const QString path = folder.filePath(name);
        fixture.desktop.printToFiles.enqueue(path);

        QVERIFY(ProgramFixture::click(result, QStringLiteral("mnuPrint")));

        QCOMPARE(fixture.desktop.printDialogCount, 1);
        if (!printed) {
            QCOMPARE(fixture.desktop.messages.size(), 1);
            const FakeDesktop::Message& message = fixture.desktop.messages[0];
            QCOMPARE(message.icon, Desktop::Icon::Critical);
            QVERIFY2(message.text.startsWith(QLatin1String("The reading was not printed.\n")),
                     qPrintable(message.text));
            QVERIFY2(message.text.contains(path), qPrintable(message.text));
            // The print dialog and the message, each over the result window.
            QCOMPARE(fixture.desktop.dialogParents, (QList<QWidget*>{result, result}));
            return;
        }
        QCOMPARE(fixture.desktop.messages.size(), 0);
        const QString text = pdfToolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        HALCYRA_NEEDS_PDF_TOOL(text, "pdftotext");
        QVERIFY2(
            text.simplified().startsWith(QLatin1String("Halcyra AQUARIUS Halcyra Details Sun Sign AQUARIUS")),
            qPrintable(text));
        QVERIFY(text.simplified().contains(traitsShown(result, 1)));
    }

    void exportWritesTheChosenFile_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("signature");
        QTest::newRow("PDF") << QStringLiteral("mnuExportPdf") << QStringLiteral("PDF (*.pdf)")
                             << QStringLiteral("pdf") << QByteArray("%PDF-");
        QTest::newRow("picture") << QStringLiteral("mnuExportPicture") << QStringLiteral("PNG image (*.png)")
                                 << QStringLiteral("png") << QByteArray("\x89PNG\r\n");
        QTest::newRow("palette") << QStringLiteral("mnuExportPalette")
                                 << QStringLiteral("GIMP palette (*.gpl)") << QStringLiteral("gpl")
                                 << QByteArray("GIMP Palette\nName: Halcyra Aquarius\n");
    }

    // Over a file that is there already, as the dialog has asked the user before.
    void exportWritesTheChosenFile()
    {
        QFETCH(QString, entry);
        QFETCH(QString, filter);
        QFETCH(QString, extension);
        QFETCH(QByteArray, signature);
        ProgramFixture fixture;
        auto* result = aquarius(fixture);
        const QString path = folder.filePath(QStringLiteral("exported.") + extension);
        QVERIFY(writeFileContent(path, "an older file"));
        fixture.desktop.chosenFiles.enqueue(path);
        QSignalSpy backRequested(result, &frmHalcyraResult::backRequested);

        QVERIFY(ProgramFixture::click(result, entry));

        QCOMPARE(fixture.desktop.fileDialogs.size(), 1);
        QCOMPARE(fixture.desktop.fileDialogs[0].nameFilter, filter);
        QCOMPARE(fixture.desktop.fileDialogs[0].defaultExtension, extension);
        // Over the window it takes the reading out of.
        QCOMPARE(fixture.desktop.dialogParents, QList<QWidget*>{result});
        QCOMPARE(fixture.desktop.messages.size(), 0);
        QVERIFY(fileContent(path).startsWith(signature));
        QVERIFY(result->isVisible());
        QCOMPARE(backRequested.count(), 0);
    }

    void anExportThatFailsKeepsTheOldFileAndSaysWhy_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        QTest::newRow("PDF, full disk") << QStringLiteral("mnuExportPdf") << QStringLiteral("kept.pdf")
                                        << true << QStringLiteral("The PDF was not saved to") << QString();
        QTest::newRow("picture, full disk")
            << QStringLiteral("mnuExportPicture") << QStringLiteral("kept.png") << true
            << QStringLiteral("The picture was not saved to") << QString();
        QTest::newRow("PDF, missing folder")
            << QStringLiteral("mnuExportPdf") << QStringLiteral("no-such-folder/reading.pdf") << false
            << QStringLiteral("The PDF was not saved to") << QStringLiteral("does not exist");
        QTest::newRow("picture, missing folder")
            << QStringLiteral("mnuExportPicture") << QStringLiteral("no-such-folder/reading.png") << false
            << QStringLiteral("The picture was not saved to") << QStringLiteral("does not exist");
        QTest::newRow("palette, full disk")
            << QStringLiteral("mnuExportPalette") << QStringLiteral("kept.gpl") << true
            << QStringLiteral("The palette was not saved to") << QString();
        QTest::newRow("palette, missing folder")
            << QStringLiteral("mnuExportPalette") << QStringLiteral("no-such-folder/reading.gpl") << false
            << QStringLiteral("The palette was not saved to") << QStringLiteral("does not exist");
    }

    void anExportThatFailsKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(bool, fullDisk);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        const QTemporaryDir ownFolder;
        const QString path = ownFolder.filePath(name);
        const QByteArray old("an older file that must stay as it is\r\n");
        if (fullDisk)
            QVERIFY(writeFileContent(path, old));
        ProgramFixture fixture;
        auto* result = aquarius(fixture);
        fixture.desktop.chosenFiles.enqueue(path);
        {
            std::optional<FullDisk> noSpace;
            if (fullDisk)
                noSpace.emplace();
            QVERIFY(ProgramFixture::click(result, entry));
        }

        QCOMPARE(fixture.desktop.messages.size(), 1);
        const FakeDesktop::Message& shown = fixture.desktop.messages[0];
        QCOMPARE(shown.icon, Desktop::Icon::Critical);
        // The dialog and the message, each over the result window.
        QCOMPARE(fixture.desktop.dialogParents, (QList<QWidget*>{result, result}));
        QVERIFY2(shown.text.startsWith(message + QLatin1Char(' ') + path + QLatin1String(".\n")),
                 qPrintable(shown.text));
        // The second line gives the reason.
        QVERIFY2(shown.text.section(QLatin1Char('\n'), 1).trimmed().size() > 0, qPrintable(shown.text));
        QVERIFY2(shown.text.contains(reason), qPrintable(shown.text));
        // Nothing is left beside the old file, or in place of the missing folder: no temporary file, and
        // no folder made on the way.
        const QStringList left =
            QDir(ownFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (fullDisk) {
            QCOMPARE(fileContent(path), old);
            QCOMPARE(left, QStringList{name});
        } else {
            QCOMPARE(left, QStringList());
        }
    }

    void cancellingChangesNothing_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("print") << QStringLiteral("mnuPrint");
        QTest::newRow("PDF") << QStringLiteral("mnuExportPdf");
        QTest::newRow("picture") << QStringLiteral("mnuExportPicture");
        QTest::newRow("palette") << QStringLiteral("mnuExportPalette");
    }

    void cancellingChangesNothing()
    {
        QFETCH(QString, entry);
        ProgramFixture fixture;
        auto* result = aquarius(fixture);
        QSignalSpy backRequested(result, &frmHalcyraResult::backRequested);

        QVERIFY(ProgramFixture::click(result, entry));

        // The dialog was offered, over the window, and that is all: no message, no other dialog.
        QCOMPARE(fixture.desktop.fileDialogs.size() + fixture.desktop.printDialogCount, 1);
        QCOMPARE(fixture.desktop.dialogParents, QList<QWidget*>{result});
        QCOMPARE(fixture.desktop.messages.size(), 0);
        QVERIFY(result->isVisible());
        QCOMPARE(fixture.controller.openWindows(), QList<QWidget*>{result});
        QCOMPARE(backRequested.count(), 0);
    }
};

QTEST_MAIN(TestReadingMenu)
#include "tst_readingmenu.moc"
