#include "app/translations.h"
#include "pdftools.h"
#include "programfixture.h"
#include "readings/readingdocument.h"
#include "readings/readingoutput.h"
#include "readings/savedreading.h"
#include "signreadings.h"
#include "signs/signcatalogue.h"
#include "testfiles.h"
#include "timezone.h"
#include "widgets/colourswatches.h"
#include "windowfixture.h"
#include "windows/frmabout.h"
#include "windows/frmexitscreen.h"
#include "windows/frmmain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

const QStringList Languages{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                            QStringLiteral("es")};

// Puts the program in one language, as a start on a desktop in that language would.
void speak(const QString& language)
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    QCOMPARE(installTranslations(*QCoreApplication::instance(), {language}), language);
}

QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Every text of the window that does not fit the box it stands in, whole.
QStringList clippedTexts(QWidget* window)
{
    QStringList clipped;
    const auto note = [&clipped](const QWidget* widget, const QString& text) {
        clipped << QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text);
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        // A line of text may stand a pixel or two taller than its box, as the program's own titles do,
        // without losing anything; a line too long, or one line too many, loses words.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        if (!fits)
            note(label, label->text());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString text = plain(button->text());
        if (!button->isVisibleTo(window) || text.isEmpty())
            continue;
        // The text and a little room on either side, as a button draws it.
        if (button->fontMetrics().horizontalAdvance(text) + 8 > button->width())
            note(button, text);
    }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (frame->isVisibleTo(window) &&
            frame->fontMetrics().horizontalAdvance(frame->title()) + 16 > frame->width())
            note(frame, frame->title());
    }
    // A colour's swatches stand after its value, inside the page and clear of the sign's picture.
    const QWidget* picture = window->findChild<QWidget*>(QStringLiteral("picSunSign"));
    for (const ColourSwatches* swatches : window->findChildren<ColourSwatches*>()) {
        const auto* label = static_cast<const QWidget*>(swatches->parent());
        const QWidget* page = label->parentWidget();
        for (const QRect& swatch : swatches->swatchRects()) {
            if (!page->rect().contains(swatch) ||
                (picture && picture->parentWidget() == page && picture->geometry().intersects(swatch)))
                note(label, QStringLiteral("swatch at %1,%2").arg(swatch.x()).arg(swatch.y()));
        }
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (tabs->tabRect(tabs->count() - 1).right() > tabs->width())
            note(tabs, tabs->tabText(tabs->count() - 1));
    }
    return clipped;
}

QString menuTitle(QWidget* window, const char* name)
{
    return plain(WindowFixture::control<QMenu>(window, QLatin1String(name))->title());
}

} // namespace

// The program in each language it speaks: its windows, its reading, its messages, and what it keeps,
// which stays in English.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { speak(QStringLiteral("en")); }

    // The first of the reader's languages that the program speaks, English included, wins.
    void firstLanguageSpokenWins_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("one") << QStringList{"fr"} << "fr";
        QTest::newRow("a region") << QStringList{"de-AT"} << "de";
        QTest::newRow("first unknown") << QStringList{"it", "es-MX", "de"} << "es";
        QTest::newRow("English first") << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        // As QLocale::system() lists LANGUAGE=tlh:de and LANGUAGE=xx_YY:fr.
        QTest::newRow("a language Qt does not know") << QStringList{"tlh", "C", "de", "de-DE"} << "de";
        QTest::newRow("a region nobody knows") << QStringList{"xx-YY", "C", "fr"} << "fr";
        QTest::newRow("none known") << QStringList{"it", "pt"} << "en";
    }

    void firstLanguageSpokenWins()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());

        QCOMPARE(installTranslations(*QCoreApplication::instance(), preferred), chosen);
        QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator*>().size(), chosen == "en" ? 0 : 2);
    }

    void windowsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("inputWindow"); // File menu, proceed button, name label, February
        QTest::addColumn<QString>("nameMissing");
        QTest::addColumn<QStringList>(
            "resultWindow"); // Back button, a caption, the sign, a paragraph's start
        QTest::addColumn<QString>("aboutButton");
        QTest::addColumn<QString>("farewellHeading");

        QTest::newRow("English") << QStringLiteral("en")
                                 << QStringList{"File", "Get My Halcyra Reading", "Name", "February"}
                                 << QStringLiteral("Please Enter Your Name")
                                 << QStringList{"Back", "Lucky Color", "AQUARIUS",
                                                "You are magnetic in nature"}
                                 << QStringLiteral("OK") << QStringLiteral("Refer A Friend");
        QTest::newRow("German") << QStringLiteral("de")
                                << QStringList{"Datei", "Meine Deutung anzeigen", "Name", "Februar"}
                                << QStringLiteral("Bitte gib deinen Namen ein.")
                                << QStringList{"Zurück", "Glücksfarbe", "WASSERMANN",
                                               "Du hast eine magnetische"}
                                << QStringLiteral("OK") << QStringLiteral("Freunde werben");
        QTest::newRow("French") << QStringLiteral("fr")
                                << QStringList{"Fichier", "Voir mon analyse Halcyra", "Nom", "Février"}
                                << QStringLiteral("Veuillez saisir votre nom.")
                                << QStringList{"Retour", "Couleur chance", "VERSEAU", "Vous avez"}
                                << QStringLiteral("OK") << QStringLiteral("Invitez un ami");
        QTest::newRow("Spanish") << QStringLiteral("es")
                                 << QStringList{"Archivo", "Ver mi lectura Halcyra", "Nombre", "Febrero"}
                                 << QStringLiteral("Escribe tu nombre")
                                 << QStringList{"Volver", "Color de suerte", "ACUARIO",
                                                "Tienes un magnetismo"}
                                 << QStringLiteral("Aceptar") << QStringLiteral("Recomiéndanos");
    }

    void windowsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, inputWindow);
        QFETCH(QString, nameMissing);
        QFETCH(QStringList, resultWindow);
        QFETCH(QString, aboutButton);
        QFETCH(QString, farewellHeading);
        speak(language);
        WindowFixture fixture;

        auto* input = fixture.load<frmMain>();
        QCOMPARE(menuTitle(input, "mnuFile"), inputWindow[0]);
        QCOMPARE(plain(WindowFixture::control<QAbstractButton>(input, "cmdProceed")->text()), inputWindow[1]);
        QCOMPARE(WindowFixture::control<QLabel>(input, "Label1")->text(), inputWindow[2]);
        QCOMPARE(WindowFixture::control<QComboBox>(input, "cboMonth")->itemText(1), inputWindow[3]);
        QSignalSpy rejected(input, &frmMain::inputRejected);
        WindowFixture::click(input, QStringLiteral("cmdProceed"));
        QCOMPARE(rejected.last().at(0).value<InputRejection>().message, nameMissing);

        auto* result = fixture.load<frmHalcyraResult>();
        result->setReading(*readingOf(QStringLiteral("Aquarius")));
        QCOMPARE(plain(WindowFixture::control<QAbstractButton>(result, "cmdBack")->text()), resultWindow[0]);
        QCOMPARE(WindowFixture::control<QLabel>(result, "lblCaption(4)")->text(), resultWindow[1]);
        QCOMPARE(WindowFixture::control<QLabel>(result, "lblResult(0)")->text(), resultWindow[2]);
        QVERIFY2(WindowFixture::control<QPlainTextEdit>(result, "txtTraits(0)")
                     ->toPlainText()
                     .startsWith(resultWindow[3]),
                 qPrintable(WindowFixture::control<QPlainTextEdit>(result, "txtTraits(0)")->toPlainText()));

        auto* about = fixture.load<frmAbout>();
        QCOMPARE(plain(WindowFixture::control<QAbstractButton>(about, "cmdOK")->text()), aboutButton);
        auto* farewell = fixture.load<frmExitScreen>();
        QCOMPARE(WindowFixture::control<QGroupBox>(farewell, "Frame2")->title(), farewellHeading);
    }

    // The month list shows the language's names; a reading goes by the month's number, so that
    // 5 February is Aquarius in every language.
    void monthListPassesTheEnglishName_data() { languages(); }
    void monthListPassesTheEnglishName()
    {
        QFETCH(QString, language);
        speak(language);
        WindowFixture fixture;
        auto* input = fixture.load<frmMain>();
        QSignalSpy asked(input, &frmMain::readingRequested);
        WindowFixture::control<QLineEdit>(input, "txtName")->setText(QStringLiteral("Ada"));
        WindowFixture::control<QComboBox>(input, "cboDate")->setCurrentIndex(4);
        WindowFixture::control<QComboBox>(input, "cboMonth")->setCurrentIndex(1);

        WindowFixture::click(input, QStringLiteral("cmdProceed"));

        QCOMPARE(asked.size(), 1);
        const auto reading = asked.first().at(0).value<Reading>();
        QCOMPARE(reading.birthDate, QDate(1900, 2, 5));
        QCOMPARE(reading.sign->englishName(), QStringLiteral("Aquarius"));
    }

    // A reading is kept as its English sign name, whatever the language it was read in.
    void savedBytesAreTheSameInEveryLanguage_data() { languages(); }
    void savedBytesAreTheSameInEveryLanguage()
    {
        QFETCH(QString, language);
        speak(language);
        QTemporaryDir folder;
        ProgramFixture fixture;
        auto* result = fixture.askForReading(5, 2);
        const QString path = folder.filePath(QStringLiteral("kept.hcy"));
        fixture.desktop.chosenFiles << path;

        ProgramFixture::click(result, QStringLiteral("cmdSave"));

        QCOMPARE(fileContent(path), QByteArray("Hx|hyp|z\r\n"));
        QCOMPARE(readSavedReading(path)->englishName(), QStringLiteral("Aquarius"));
    }

    // A reading on the cusp says so, and offers the other sign, in the reader's language; the month and
    // the signs are the language's too.
    void theCuspSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("link");
        QTest::newRow("English")
            << "en"
            << "Born on the cusp: the Sun moved from Libra into Scorpio on 23 October 1990 "
               "at 16:14 UTC (18:14 here)."
            << "Read the Scorpio reading";
        QTest::newRow("German")
            << "de"
            << "An der Grenze zweier Sternzeichen geboren: Die Sonne wechselte am 23. Oktober "
               "1990 um 16:14 UTC (18:14 Uhr Ortszeit) vom Zeichen Waage ins Zeichen Skorpion."
            << "Die Deutung für Skorpion lesen";
        QTest::newRow("French") << "fr"
                                << QString::fromUtf8(
                                       "Vous êtes né(e) sur la cuspide\u00a0: le Soleil est passé du "
                                       "signe Balance au signe Scorpion le 23 octobre 1990 à 16:14 "
                                       "UTC (18:14 heure locale).")
                                << "Lire l'analyse du signe Scorpion";
        QTest::newRow("Spanish")
            << "es"
            << "Naciste en la cúspide: el Sol pasó de Libra a Escorpio el 23 de octubre de "
               "1990 a las 16:14 UTC (18:14 hora local)."
            << "Leer la lectura de Escorpio";
    }

    void theCuspSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, note);
        QFETCH(QString, link);
        speak(language);
        useTimeZone("XST-2");
        WindowFixture fixture;
        auto* result = fixture.load<frmHalcyraResult>();

        result->setReading(readingForBirthDate(QDate(1990, 10, 23)));

        QCOMPARE(WindowFixture::control<QLabel>(result, "lblCusp")->text(), note);
        QCOMPARE(WindowFixture::control<QLabel>(result, "lblOtherSign")->text(), link);
    }

    void exportSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << "en"
                                 << QStringList{"Halcyra reading: Aquarius", "AQUARIUS", "Lucky Color"};
        QTest::newRow("German") << "de" << QStringList{"Wassermann", "WASSERMANN", "Glücksfarbe"};
        QTest::newRow("French") << "fr" << QStringList{"Verseau", "VERSEAU", "Couleur chance"};
        QTest::newRow("Spanish") << "es" << QStringList{"Acuario", "ACUARIO", "Color de suerte"};
    }

    void exportSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        speak(language);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("reading.pdf"));
        const auto document = documentOf(QStringLiteral("Aquarius"));
        QVERIFY(writeFileContent(path, readingPdf(*document)));

        const QString info = pdfToolOutput(QStringLiteral("pdfinfo"), {path});
        HALCYRA_NEEDS_PDF_TOOL(info, "pdfinfo");
        QVERIFY2(info.contains(texts[0]), qPrintable(info));
        const QString text = pdfToolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        for (const QString& shown : texts.mid(1))
            QVERIFY2(text.contains(shown), qPrintable(shown));
        QVERIFY(document->plainText().contains(texts[2]));
    }

    // Qt's own buttons come from Qt's translations.
    void qtButtonsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("English") << "en"
                                 << "Yes"
                                 << "No";
        QTest::newRow("German") << "de"
                                << "Ja"
                                << "Nein";
        QTest::newRow("French") << "fr"
                                << "Oui"
                                << "Non";
        QTest::newRow("Spanish") << "es"
                                 << "Sí"
                                 << "No";
    }

    void qtButtonsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        speak(language);
        QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(plain(box.button(QMessageBox::Yes)->text()), yes);
        QCOMPARE(plain(box.button(QMessageBox::No)->text()), no);
    }

    // Every translated text fits its box whole: the windows keep their sizes in every language.
    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("sign");
        for (const QString& language : Languages) {
            for (const char* window : {"frmMain", "frmAbout"})
                QTest::addRow("%s, %s", qPrintable(language), window) << language << window << QString();
            // The farewell draws one of four appeals.
            for (int appeal = 0; appeal < 4; ++appeal)
                QTest::addRow("%s, frmExitScreen, appeal %d", qPrintable(language), appeal + 1)
                    << language << "frmExitScreen" << QString::number(appeal);
            for (const Sign& sign : signs())
                QTest::addRow("%s, %s", qPrintable(language), sign.name)
                    << language << "frmHalcyraResult" << sign.englishName();
            // The longest cusp note: the Sun moving from Sagittarius into Capricorn.
            QTest::addRow("%s, on the cusp", qPrintable(language))
                << language << "frmHalcyraResult" << QStringLiteral("1990-12-22");
        }
    }

    void everyTextFits()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, sign);
        speak(language);
        WindowFixture fixture;
        QWidget* shown = nullptr;
        if (window == QLatin1String("frmHalcyraResult")) {
            useTimeZone("XST-2");
            auto* result = fixture.load<frmHalcyraResult>();
            const QDate onTheCusp = QDate::fromString(sign, Qt::ISODate);
            result->setReading(onTheCusp.isValid() ? readingForBirthDate(onTheCusp) : *readingOf(sign));
            // Laid out as it shows.
            QVERIFY(fixture.show(result));
            auto* tabs = WindowFixture::control<QTabBar>(result, "TS");
            QStringList clipped;
            for (const int page : {0, 1}) {
                tabs->setCurrentIndex(page);
                clipped << clippedTexts(result);
            }
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
            return;
        }
        if (window == QLatin1String("frmExitScreen")) {
            auto* farewell = fixture.load<frmExitScreen>();
            farewell->showAppeal(sign.toInt());
            shown = fixture.show(farewell);
        } else {
            shown = fixture.showNamed<frmMain, frmAbout>(window);
        }
        QVERIFY(shown);
        const QStringList clipped = clippedTexts(shown);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

private:
    void languages()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
