#include "programfixture.h"
#include "testfiles.h"
#include "windowfixture.h"
#include "windows/frmabout.h"
#include "windows/frmexitscreen.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Keys go where a keyboard sends them: to an open menu, else to the control that has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    QVERIFY2(target, "no widget has the keyboard");
    QTest::keyClick(target, key, modifiers);
    // Keys reach a program through its event loop, which turns between one key and the next.
    QCoreApplication::sendPostedEvents();
}

void type(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY2(target, "no widget has the keyboard");
    QTest::keyClicks(target, text);
}

QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The window the user works in comes to the front; under a window manager the user would bring one
// that opened without activation there with Alt+Tab.
bool isActive(QWidget* window)
{
    if (!window)
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// A window by its name, the result window with a reading.
QWidget* showWindow(WindowFixture& fixture, const QString& window)
{
    return window == QLatin1String("frmHalcyraResult")
               ? fixture.showReading(QStringLiteral("Aquarius"))
               : fixture.showNamed<frmMain, frmAbout, frmExitScreen>(window);
}

} // namespace

class TestKeyboardOnly : public QObject
{
    Q_OBJECT

private slots:
    // A whole session without the mouse: a reading, saving it, going back, opening it again, and the
    // farewell with a referral.
    void aWholeSessionWithKeysAlone()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("leo.hcy"));
        ProgramFixture fixture;
        fixture.controller.StartProgram();
        QVERIFY(isActive(fixture.loaded<frmMain>()));

        QCOMPARE(focusName(), QStringLiteral("txtName"));
        type(QStringLiteral("Ada"));
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cboDate"));
        type(QStringLiteral("15"));
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cboMonth"));
        type(QStringLiteral("Au"));
        press(Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(fixture.loaded<frmHalcyraResult>());
        QTRY_VERIFY(!fixture.loaded<frmMain>());

        auto* result = fixture.loaded<frmHalcyraResult>();
        QVERIFY(isActive(result));
        QCOMPARE(ProgramFixture::control<QLabel>(result, QStringLiteral("lblResult(16)"))->text(),
                 QStringLiteral("LEO"));
        fixture.desktop.chosenFiles.enqueue(path);
        press(Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(fileContent(path), QByteArray("Slv\r\n"));

        press(Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(!fixture.loaded<frmHalcyraResult>());
        QVERIFY(isActive(fixture.loaded<frmMain>()));
        fixture.desktop.chosenFiles.enqueue(path);
        press(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(!fixture.loaded<frmMain>());

        result = fixture.loaded<frmHalcyraResult>();
        QVERIFY(isActive(result));
        QCOMPARE(ProgramFixture::control<QLabel>(result, QStringLiteral("lblResult(0)"))->text(),
                 QStringLiteral("LEO"));
        press(Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        press(Qt::Key_X);
        QTRY_VERIFY(!fixture.loaded<frmHalcyraResult>());

        auto* farewell = fixture.loaded<frmExitScreen>();
        QVERIFY(farewell && farewell->isVisible());
        QVERIFY(isActive(farewell));
        QCOMPARE(focusName(), QStringLiteral("cmdClose"));
        for (const char* next : {"Check1", "Picture1", "txtName"}) {
            press(Qt::Key_Tab);
            QCOMPARE(focusName(), QLatin1String(next));
        }
        type(QStringLiteral("Ada"));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("txtEmail"));
        type(QStringLiteral("ada@example.org"));
        press(Qt::Key_Tab);
        type(QStringLiteral("bob@example.org"));
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("txtFriendName"));
        type(QStringLiteral("Bob"));
        press(Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(fixture.desktop.openedUrls.size(), 1);
        QVERIFY(fixture.desktop.openedUrls[0].toString().contains(QStringLiteral("taf4=Bob")));

        press(Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(fixture.controller.openWindows().isEmpty());
        QVERIFY(fixture.desktop.messages.isEmpty());
    }

    // Each link is reached with Tab after the window's own controls, shows that it has the focus, and
    // opens the same page with Enter or Space as with a click.
    void everyLinkOpensFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("link");
        QTest::addColumn<Qt::Key>("key");
        const QList<QPair<const char*, const char*>> links = {
            {"frmMain", "Label14"},
            {"frmMain", "Label3"},
            {"frmMain", "lblCobrand"},
            {"frmHalcyraResult", "Label61"},
            {"frmHalcyraResult", "lblCobrand"},
            {"frmAbout", "lblHomePage"},
            {"frmAbout", "lblCobrand"},
            {"frmExitScreen", "lblGoToHome"},
        };
        for (const auto& [window, link] : links) {
            QTest::addRow("%s %s, Enter", window, link)
                << QString::fromLatin1(window) << QString::fromLatin1(link) << Qt::Key_Return;
            QTest::addRow("%s %s, Space", window, link)
                << QString::fromLatin1(window) << QString::fromLatin1(link) << Qt::Key_Space;
        }
    }

    void everyLinkOpensFromTheKeyboard()
    {
        QFETCH(QString, window);
        QFETCH(QString, link);
        QFETCH(Qt::Key, key);
        WindowFixture fixture;
        QWidget* shown = showWindow(fixture, window);
        // The co-brand promotion in front, over the full-brand one.
        if (auto* input = qobject_cast<frmMain*>(shown))
            input->bringToFront(BrandLabel::CoBrand);
        QVERIFY(isActive(shown));
        auto* label = WindowFixture::control<QLabel>(shown, link);
        const QImage unfocused = label->grab().toImage();

        for (int tabs = 0; focusName() != link; ++tabs) {
            QVERIFY2(tabs < 20, qPrintable(link + QStringLiteral(" is never reached")));
            press(Qt::Key_Tab);
        }
        QVERIFY2(label->grab().toImage() != unfocused, "no focus mark");
        // Every window asks for a page by the same signal.
        QSignalSpy asked(shown, SIGNAL(linkActivated(WebPage)));
        press(key);
        QCOMPARE(asked.count(), 1);
        const QVariantList byKey = asked.takeFirst();
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QCOMPARE(asked, QList<QVariantList>{byKey});
    }

    // The button with the focus is pressed with Enter, on the keypad too, as with Space.
    void aFocusedButtonPressesWithEnter_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::Key>("key");

        QTest::newRow("frmMain cmdProceed, Enter") << "frmMain"
                                                   << "cmdProceed" << Qt::Key_Return;
        QTest::newRow("frmMain cmdOpen, keypad Enter") << "frmMain"
                                                       << "cmdOpen" << Qt::Key_Enter;
        QTest::newRow("frmHalcyraResult cmdSave, Enter") << "frmHalcyraResult"
                                                         << "cmdSave" << Qt::Key_Return;
        QTest::newRow("frmExitScreen cmdSubmit, Enter") << "frmExitScreen"
                                                        << "cmdSubmit" << Qt::Key_Return;
    }

    void aFocusedButtonPressesWithEnter()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(Qt::Key, key);
        WindowFixture fixture;
        QWidget* shown = showWindow(fixture, window);
        QVERIFY(isActive(shown));
        auto* pressed = WindowFixture::control<QPushButton>(shown, button);
        pressed->setFocus();
        QSignalSpy clicked(pressed, &QPushButton::clicked);

        press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TestKeyboardOnly)
#include "tst_keyboardonly.moc"
