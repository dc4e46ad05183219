#include "app/modtellafriend.h"
#include "fakedesktop.h"
#include "platform/links.h"
#include "windowfixture.h"
#include "windows/farewelltexts.h"
#include "windows/frmexitscreen.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QUrlQuery>

namespace {

const QStringList FieldNames{"txtName", "txtEmail", "txtMessage", "txtFriendName", "txtFriendEmail"};

QString fieldText(QWidget* window, const QString& name)
{
    if (auto* line = WindowFixture::control<QLineEdit>(window, name))
        return line->text();
    return WindowFixture::control<QPlainTextEdit>(window, name)->toPlainText();
}

void setFieldText(QWidget* window, const QString& name, const QString& text)
{
    if (auto* line = WindowFixture::control<QLineEdit>(window, name))
        line->setText(text);
    else
        WindowFixture::control<QPlainTextEdit>(window, name)->setPlainText(text);
}

QStringList fieldTexts(QWidget* window)
{
    QStringList texts;
    for (const QString& name : FieldNames)
        texts << fieldText(window, name);
    return texts;
}

// Moves the focus as Tab would, so that the fields' own focus handling runs, and lets the event loop
// turn, as it does before the user's next key.
void focusOn(QWidget* window, const QString& name)
{
    WindowFixture::control<QWidget>(window, name)->setFocus(Qt::TabFocusReason);
    QCoreApplication::sendPostedEvents();
}

// Shown as the exit flow shows it, without the activation, then made the active window, as a click on it
// would.
frmExitScreen* showActive(WindowFixture& fixture)
{
    auto* window = fixture.show<frmExitScreen>();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

} // namespace

class TestExitScreen : public QObject
{
    Q_OBJECT

private slots:
    void opensOnExitAndTabsThroughTheForm()
    {
        WindowFixture fixture;
        auto* window = fixture.load<frmExitScreen>();

        QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("cmdClose"));
        QCOMPARE(WindowFixture::tabOrder(window),
                 (QStringList{"cmdClose", "Check1", "Picture1", "txtName", "cmdSubmit", "txtEmail",
                              "txtFriendEmail", "txtFriendName", "txtMessage", "lblGoToHome"}));
        // The message box shows one line break; it is sent as CR LF.
        QCOMPARE(fieldTexts(window), (QStringList{"Your Name", "Your Email Address", "Your Message\n",
                                                  "Friend's Name", "Friend's Email Address"}));
    }

    // The picture is one of the window's stops for Tab, so it must show when the focus is on it.
    void thePictureShowsItHasTheFocus()
    {
        WindowFixture fixture;
        auto* window = fixture.load<frmExitScreen>();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* picture = WindowFixture::control<QLabel>(window, QStringLiteral("Picture1"));
        const QImage unfocused = picture->grab().toImage();

        // Styles mark the focus once the keyboard has moved it: from the Exit button past Check1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(picture->hasFocus());
        QVERIFY(picture->grab().toImage() != unfocused);
    }

    // Right to left, every control stands where the left-to-right window has it, mirrored, and the message
    // box stays out of sight below its frame.
    void mirrorsRightToLeft()
    {
        const auto placesIn = [](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            WindowFixture fixture;
            auto* window = fixture.show<frmExitScreen>();
            QHash<QString, QRect> places{{QStringLiteral("window"), window->rect()}};
            for (const QWidget* control : window->findChildren<QWidget*>()) {
                if (!control->objectName().isEmpty() && control->isVisibleTo(window))
                    places.insert(control->objectName(),
                                  QRect(control->mapTo(window, QPoint()), control->size()));
            }
            const auto* frame = WindowFixture::control<QWidget>(window, QStringLiteral("Frame2"));
            const auto* message = WindowFixture::control<QWidget>(window, QStringLiteral("txtMessage"));
            // Left out where it can be seen, which fails the comparison below.
            if (frame->rect().intersects(message->geometry()))
                places.remove(QStringLiteral("txtMessage"));
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            return places;
        };
        const QHash<QString, QRect> leftToRight = placesIn(Qt::LeftToRight);
        const QHash<QString, QRect> rightToLeft = placesIn(Qt::RightToLeft);

        const QRect window = leftToRight.value(QStringLiteral("window"));
        QCOMPARE(rightToLeft.value(QStringLiteral("window")), window);
        QVERIFY(leftToRight.contains(QStringLiteral("txtMessage")));
        for (const auto& [name, place] : leftToRight.asKeyValueRange())
            QCOMPARE(qMakePair(name, rightToLeft.value(name)),
                     qMakePair(name, QStyle::visualRect(Qt::RightToLeft, window, place)));
    }

    void theAppealShownIsKept()
    {
        WindowFixture fixture;
        auto* window = fixture.load<frmExitScreen>();
        auto* Label2 = WindowFixture::control<QLabel>(window, QStringLiteral("Label2"));
        QCOMPARE(Label2->text(), FarewellTexts::appeal(1));

        window->showAppeal(3);
        fixture.show(window);
        QCOMPARE(Label2->text(), FarewellTexts::appeal(3));
        window->hide();
        window->show();
        QCOMPARE(Label2->text(), FarewellTexts::appeal(3));
    }

    void placeholdersClearOnEnteringAndReturnOnLeaving_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("entered");

        QTest::newRow("name") << QStringLiteral("txtName") << QStringLiteral("Your Name") << QString();
        QTest::newRow("e-mail") << QStringLiteral("txtEmail") << QStringLiteral("Your Email Address")
                                << QString();
        QTest::newRow("friend's name")
            << QStringLiteral("txtFriendName") << QStringLiteral("Friend's Name") << QString();
        QTest::newRow("friend's e-mail")
            << QStringLiteral("txtFriendEmail") << QStringLiteral("Friend's Email Address") << QString();
        // Its starting text ends in a line break, which is not trimmed, so it is not the placeholder.
        QTest::newRow("message") << QStringLiteral("txtMessage") << QStringLiteral("Your Message")
                                 << QStringLiteral("Your Message\n");
    }

    void placeholdersClearOnEnteringAndReturnOnLeaving()
    {
        QFETCH(QString, field);
        QFETCH(QString, placeholder);
        QFETCH(QString, entered);
        WindowFixture fixture;
        frmExitScreen* window = showActive(fixture);
        QVERIFY(window);
        const auto enter = [&] { focusOn(window, field); };
        const auto leave = [&] { focusOn(window, QStringLiteral("cmdClose")); };

        enter();
        QCOMPARE(fieldText(window, field), entered);

        setFieldText(window, field, QStringLiteral("   "));
        leave();
        QCOMPARE(fieldText(window, field), placeholder);
        enter();
        QCOMPARE(fieldText(window, field), QString());

        setFieldText(window, field, QStringLiteral("  ") + placeholder + QStringLiteral(" "));
        leave();
        enter();
        QCOMPARE(fieldText(window, field), QString());

        setFieldText(window, field, QStringLiteral("\t"));
        leave();
        QCOMPARE(fieldText(window, field), QStringLiteral("\t"));

        setFieldText(window, field, QStringLiteral(" Ann "));
        leave();
        enter();
        QCOMPARE(fieldText(window, field), QStringLiteral(" Ann "));
    }

    void spacesAreRefusedInEmailFieldsOnly_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("refused");

        QTest::newRow("typed in e-mail") << QStringLiteral("txtEmail") << false << true;
        QTest::newRow("typed in friend's e-mail") << QStringLiteral("txtFriendEmail") << false << true;
        QTest::newRow("typed in name") << QStringLiteral("txtName") << false << false;
        QTest::newRow("typed in friend's name") << QStringLiteral("txtFriendName") << false << false;
        QTest::newRow("pasted in e-mail") << QStringLiteral("txtEmail") << true << false;
    }

    void spacesAreRefusedInEmailFieldsOnly()
    {
        QFETCH(QString, field);
        QFETCH(bool, paste);
        QFETCH(bool, refused);
        WindowFixture fixture;
        frmExitScreen* window = showActive(fixture);
        QVERIFY(window);
        auto* box = WindowFixture::control<QLineEdit>(window, field);
        QSignalSpy spaceRefused(window, &frmExitScreen::spaceRefused);
        focusOn(window, field);

        if (paste) {
            QApplication::clipboard()->setText(QStringLiteral("ann lee"));
            QTest::keySequence(box, QKeySequence::Paste);
        } else {
            QTest::keyClicks(box, QStringLiteral("ann lee"));
        }

        QCOMPARE(box->text(), refused ? QStringLiteral("annlee") : QStringLiteral("ann lee"));
        QCOMPARE(spaceRefused.count(), refused ? 1 : 0);
        QCOMPARE(QApplication::focusWidget(), box);
    }

    void submitTestsRunInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("friendName");
        QTest::addColumn<QString>("friendEmail");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("refusal");

        // A null text leaves the field as the window starts it.
        const QString untouched;
        const QString proper = QStringLiteral("Please Enter Proper Email Address");
        const QString ann = QStringLiteral("ann@example.com");
        const QString bob = QStringLiteral("bob@example.com");
        QTest::newRow("untouched form")
            << untouched << untouched << untouched << untouched << untouched << proper;
        QTest::newRow("same address, before every other test")
            << untouched << QStringLiteral("ann@example.com ") << untouched
            << QStringLiteral(" ann@example.com") << untouched
            << QStringLiteral("Please Enter Distinct Email Addresses");
        QTest::newRow("addresses differing only in case")
            << QStringLiteral("Ann") << QStringLiteral("Ann@Example.com") << QStringLiteral("Bob") << ann
            << untouched << QString();
        QTest::newRow("@ without .") << QStringLiteral("Ann") << QStringLiteral("ann@example")
                                     << QStringLiteral("Bob") << bob << untouched << proper;
        QTest::newRow(". without @") << QStringLiteral("Ann") << ann << QStringLiteral("Bob")
                                     << QStringLiteral("bob.example.com") << untouched << proper;
        QTest::newRow(". only before @")
            << QStringLiteral("Ann") << QStringLiteral("ann.lee@example") << QStringLiteral("Bob")
            << QStringLiteral("bob.lee@example") << untouched << QString();
        QTest::newRow("name left as placeholder") << untouched << ann << QStringLiteral("Bob") << bob
                                                  << untouched << QStringLiteral("Please Enter Your Name");
        QTest::newRow("name of spaces") << QStringLiteral("   ") << ann << QStringLiteral("Bob") << bob
                                        << untouched << QStringLiteral("Please Enter Your Name");
        QTest::newRow("message left empty")
            << QStringLiteral("Ann") << ann << QStringLiteral("Bob") << bob << QStringLiteral("Your Message")
            << QStringLiteral("Please Enter Your Message");
        QTest::newRow("friend's name left as placeholder")
            << QStringLiteral("Ann") << ann << untouched << bob << untouched
            << QStringLiteral("Please Enter Your Friend's Name");
        QTest::newRow("everything proper")
            << QStringLiteral(" Ann Lee ") << QStringLiteral(" ann@example.com") << QStringLiteral("Bob")
            << bob << untouched << QString();
    }

    void submitTestsRunInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, friendName);
        QFETCH(QString, friendEmail);
        QFETCH(QString, message);
        QFETCH(QString, refusal);
        WindowFixture fixture;
        auto* window = fixture.show<frmExitScreen>();
        // What the program does with a referral: the refer-a-friend request, on a desktop of its own.
        FakeDesktop desktop;
        modTellAFriend tellAFriend(desktop);
        QList<ReferralEntries> referrals;
        connect(window, &frmExitScreen::referralRequested, window, [&](const ReferralEntries& entries) {
            referrals << entries;
            tellAFriend.Submit(entries, window);
        });
        QSignalSpy closing(window, &frmExitScreen::closing);
        const std::pair<const char*, QString> entries[] = {{"txtName", name},
                                                           {"txtEmail", email},
                                                           {"txtFriendName", friendName},
                                                           {"txtFriendEmail", friendEmail},
                                                           {"txtMessage", message}};
        for (const auto& [field, text] : entries) {
            if (!text.isNull())
                setFieldText(window, QLatin1String(field), text);
        }
        const QStringList before = fieldTexts(window);

        QVERIFY(WindowFixture::click(window, QStringLiteral("cmdSubmit")));

        QCOMPARE(fieldTexts(window), before);
        QVERIFY(window->isVisible());
        QCOMPARE(closing.count(), 0);
        // Taken from the fields, trimmed, whether or not a test refuses them.
        QCOMPARE(referrals.size(), 1);
        QCOMPARE(tellAFriend.entries.name, before[0].trimmed());
        if (!refusal.isEmpty()) {
            QCOMPARE(desktop.messages.size(), 1);
            QCOMPARE(desktop.messages[0].text, refusal);
            QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Critical);
            QCOMPARE(desktop.dialogParents, QList<QWidget*>{window});
            QVERIFY(desktop.openedUrls.isEmpty());
            return;
        }
        QVERIFY(desktop.messages.isEmpty());
        QCOMPARE(desktop.openedUrls.size(), 1);
        const QUrlQuery sent(desktop.openedUrls[0]);
        const QStringList sentTexts{"taf1", "taf2", "taf3", "taf4", "taf5"};
        QStringList received;
        for (const QString& key : sentTexts)
            received << sent.queryItemValue(key, QUrl::FullyDecoded);
        QCOMPARE(received, (QStringList{name.trimmed(), email.trimmed(), QStringLiteral("Your Message\r\n"),
                                        friendName.trimmed(), friendEmail.trimmed()}));
    }

    void linksOpenTheirPageOnce_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<WebPage>("page");
        QTest::newRow("toggle button") << QStringLiteral("Check1") << WebPage::Home;
        QTest::newRow("catalogue link") << QStringLiteral("lblGoToHome") << WebPage::SoftwareCatalogue;
    }

    void linksOpenTheirPageOnce()
    {
        QFETCH(QString, control);
        QFETCH(WebPage, page);
        WindowFixture fixture;
        auto* window = fixture.show<frmExitScreen>();
        QSignalSpy closing(window, &frmExitScreen::closing);
        QSignalSpy asked(window, &frmExitScreen::linkActivated);

        QVERIFY(WindowFixture::click(window, control));

        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked[0][0].value<WebPage>(), page);
        QVERIFY(!WindowFixture::control<QPushButton>(window, QStringLiteral("Check1"))->isChecked());
        QVERIFY(window->isVisible());
        QCOMPARE(closing.count(), 0);
    }
};

QTEST_MAIN(TestExitScreen)
#include "tst_frmexitscreen.moc"
