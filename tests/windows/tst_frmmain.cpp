/*
 * Qt Test cases for frmMain, the entry window. Each slot shows the window through WindowFixture
 * and uses InputWindow, which gives access to the name box and the day, month and year lists. The
 * slots enter values, click cmdProceed or press Alt+G, and record the readingRequested,
 * openRequested and inputRejected signals with QSignalSpy. They check the colours of the drop-down
 * lists, what the lists contain, the keyboard order for each front brand label, the rejection
 * messages, and locale digits. One slot changes the default locale, so cleanup restores the locale
 * saved in m_startLocale.
 */
#include "inputwindow.h"
#include "widgets/formstyle.h"
#include "windowfixture.h"
#include "windows/frmmain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace {

// Collects the item texts of a combo box, in list order.
QStringList items(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

} // namespace

class TestInputWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(m_startLocale); }

    // The open drop-down of each date list is dark grey with teal entries, as the list itself, not a
    // light box of the desktop's colours inside the black window.
    void dropDownsHaveTheListsColours_data()
    {
        QTest::addColumn<QString>("list");
        for (const char* name : {"cboDate", "cboMonth", "cboYear"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void dropDownsHaveTheListsColours()
    {
        QFETCH(QString, list);
        WindowFixture fixture;
        auto* box = WindowFixture::control<QComboBox>(fixture.show<frmMain>(), list);

        box->showPopup();
        QAbstractItemView* entries = box->view();
        QTRY_VERIFY(entries->isVisible());
        // An entry other than the current one, which shows highlighted.
        const QRect entry = entries->visualRect(entries->model()->index(box->currentIndex() + 1, 0));
        // The colour is sampled just inside the entry's top-left corner, and the grab is taken
        // before the popup closes.
        const QImage shown = entries->viewport()->grab(entry).toImage();
        box->hidePopup();

        QCOMPARE(shown.pixelColor(1, 1), FormStyle::DarkGrey);
        QCOMPARE(entries->palette().color(QPalette::Text), FormStyle::DarkTeal);
        QCOMPARE(entries->window()->palette().color(QPalette::Window), FormStyle::DarkGrey);
    }

    void loadFillsTheDateLists()
    {
        WindowFixture fixture;
        InputWindow input(fixture.load<frmMain>());

        QCOMPARE(input.entries(), InputWindow::initialEntries());
        // The day list always runs from 1 to 31. Impossible dates are only rejected when Proceed
        // is clicked.
        QCOMPARE(input.cboDate->count(), 31);
        QCOMPARE(input.cboDate->itemText(30), QStringLiteral("31"));
        QCOMPARE(items(input.cboMonth),
                 (QStringList{"January", "February", "March", "April", "May", "June", "July", "August",
                              "September", "October", "November", "December"}));
        // There are 151 years ending at 2050, so the list starts at 1900.
        // readingGoesByTheEntriesPicked relies on this when it picks index year - 1900.
        QCOMPARE(input.cboYear->count(), 151);
        QCOMPARE(input.cboYear->itemText(150), QStringLiteral("2050"));
        QVERIFY(!input.cboDate->isEditable());
    }

    // The links come last, and of the two promotions only the one in front can be reached.
    void keyboardOrderStartsAtTheName_data()
    {
        QTest::addColumn<BrandLabel>("front");
        QTest::addColumn<QString>("promotion");
        QTest::newRow("co-brand in front") << BrandLabel::CoBrand << QStringLiteral("lblCobrand");
        QTest::newRow("full brand in front") << BrandLabel::FullBrand << QStringLiteral("lblFullBrand");
        QTest::newRow("as loaded") << BrandLabel::AsLoaded << QStringLiteral("lblFullBrand");
    }

    void keyboardOrderStartsAtTheName()
    {
        QFETCH(BrandLabel, front);
        QFETCH(QString, promotion);
        WindowFixture fixture;
        frmMain* window = fixture.show<frmMain>();
        window->bringToFront(front);

        QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("txtName"));
        // The whole order is compared, so the promotion that is behind must not appear in it.
        QCOMPARE(WindowFixture::tabOrder(window), (QStringList{"txtName", "cboDate", "cboMonth", "cboYear",
                                                               "cmdProceed", "cmdOpen", "Label14", "Label3"})
                                                      << promotion);
    }

    void rejectedEntriesShowOneMessageAndStay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("focusOnName");

        // Both the name and the date are wrong here, yet only the name message is expected, and
        // the focus goes to the name box.
        QTest::newRow("no name") << QString() << 30 << 2 << QStringLiteral("Please Enter Your Name") << true;
        QTest::newRow("30 February") << QStringLiteral("Ada") << 30 << 2
                                     << QStringLiteral("Please Enter Correct Date Or Month!") << false;
        QTest::newRow("31 June") << QStringLiteral("Ada") << 31 << 6
                                 << QStringLiteral("Please Enter Correct Date Or Month !") << false;
    }

    void rejectedEntriesShowOneMessageAndStay()
    {
        QFETCH(QString, name);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, message);
        QFETCH(bool, focusOnName);
        WindowFixture fixture;
        frmMain* window = fixture.show<frmMain>();
        QSignalSpy readingRequested(window, &frmMain::readingRequested);
        QSignalSpy openRequested(window, &frmMain::openRequested);
        QSignalSpy rejected(window, &frmMain::inputRejected);
        InputWindow input(window);
        input.enter(name, day, month, 1990);
        // The focus is moved off the name box first, so the check below shows whether the window
        // moved it back.
        input.cboYear->setFocus();

        QVERIFY(WindowFixture::click(window, QStringLiteral("cmdProceed")));

        QCOMPARE(rejected.count(), 1);
        QCOMPARE(rejected[0][0].value<InputRejection>().message, message);
        QCOMPARE(window->focusWidget() == input.txtName, focusOnName);
        QVERIFY(window->isVisible());
        // The entries are left as typed. The month is compared by its item text.
        QCOMPARE(input.entries(), (QStringList{name, QString::number(day),
                                               input.cboMonth->itemText(month - 1), QStringLiteral("1990")}));
        // The program would have replaced the window with a reading.
        QCOMPARE(readingRequested.count(), 0);
        QCOMPARE(openRequested.count(), 0);
    }

    // The lists write their numbers as the locale does, in its own digits and with no separator in a
    // year; the reading goes by the entries picked, whatever digits they show.
    void readingGoesByTheEntriesPicked_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shownYear");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale egyptian(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("C") << QLocale::c() << QDate(1990, 2, 5) << QStringLiteral("1990");
        // This locale normally writes 1990 as "1,990", so the year list must drop the group
        // separator.
        QTest::newRow("English, which writes 1,990")
            << english << QDate(1990, 2, 5) << QStringLiteral("1990");
        QTest::newRow("Arabic-Indic digits")
            << egyptian << QDate(1990, 2, 5) << QStringLiteral("\u0661\u0669\u0669\u0660");
        QTest::newRow("Arabic-Indic digits, 29 February of a leap year")
            << egyptian << QDate(2000, 2, 29) << QStringLiteral("\u0662\u0660\u0660\u0660");
    }

    void readingGoesByTheEntriesPicked()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, date);
        QFETCH(QString, shownYear);
        QLocale::setDefault(locale);
        WindowFixture fixture;
        frmMain* window = fixture.show<frmMain>();
        QSignalSpy readingRequested(window, &frmMain::readingRequested);
        QSignalSpy rejected(window, &frmMain::inputRejected);
        InputWindow input(window);
        input.txtName->setText(QStringLiteral("Ada"));
        input.cboDate->setCurrentIndex(date.day() - 1);
        input.cboMonth->setCurrentIndex(date.month() - 1);
        // Index 0 of the year list is 1900.
        input.cboYear->setCurrentIndex(date.year() - 1900);
        QCOMPARE(input.cboYear->currentText(), shownYear);

        QVERIFY(WindowFixture::click(window, QStringLiteral("cmdProceed")));

        QCOMPARE(rejected.count(), 0);
        QCOMPARE(readingRequested.count(), 1);
        // The date comes from the indexes picked, not from parsing the digits shown.
        QCOMPARE(readingRequested[0][0].value<Reading>().birthDate, date);
    }

    void altGAsksForTheReading()
    {
        WindowFixture fixture;
        frmMain* window = fixture.show<frmMain>();
        QSignalSpy readingRequested(window, &frmMain::readingRequested);
        QSignalSpy rejected(window, &frmMain::inputRejected);
        // Only the name is filled in. The date lists keep their initial picks, which give 1
        // January 1900.
        InputWindow(window).txtName->setText(QStringLiteral("Ada"));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);

        // QTRY_COMPARE polls for the signal, so it may arrive after the key event has returned.
        QTRY_COMPARE(readingRequested.count(), 1);
        const auto reading = readingRequested[0][0].value<Reading>();
        QCOMPARE(reading.birthDate, QDate(1900, 1, 1));
        QCOMPARE(reading.sign->englishName(), QStringLiteral("Capricorn"));
        QCOMPARE(rejected.count(), 0);
    }

private:
    // Created with the test object, so it holds the default locale from before any slot changed
    // it.
    const QLocale m_startLocale;
};

QTEST_MAIN(TestInputWindow)
#include "tst_frmmain.moc"
