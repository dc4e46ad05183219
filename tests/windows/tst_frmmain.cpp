#include "app/frmexitscreen.h"
#include "programfixture.h"
#include "widgets/formstyle.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct InputWindow
{
    frmMain* window;
    QLineEdit* txtName;
    QComboBox* cboDate;
    QComboBox* cboMonth;
    QComboBox* cboYear;

    explicit InputWindow(frmMain* input)
        : window(input)
        , txtName(ProgramFixture::control<QLineEdit>(input, QStringLiteral("txtName")))
        , cboDate(ProgramFixture::control<QComboBox>(input, QStringLiteral("cboDate")))
        , cboMonth(ProgramFixture::control<QComboBox>(input, QStringLiteral("cboMonth")))
        , cboYear(ProgramFixture::control<QComboBox>(input, QStringLiteral("cboYear")))
    {}

    void enter(const QString& name, int day, int month, int year)
    {
        txtName->setText(name);
        cboDate->setCurrentText(QString::number(day));
        cboMonth->setCurrentIndex(month - 1);
        cboYear->setCurrentText(QString::number(year));
    }

    QStringList entries() const
    {
        return {txtName->text(), cboDate->currentText(), cboMonth->currentText(), cboYear->currentText()};
    }
};

QStringList items(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

const QStringList InitialEntries{QString(), QStringLiteral("1"), QStringLiteral("January"),
                                 QStringLiteral("1900")};

} // namespace

class TestInputWindow : public QObject
{
    Q_OBJECT

private slots:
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
        ProgramFixture fixture;
        fixture.program.StartProgram();
        auto* box = ProgramFixture::control<QComboBox>(fixture.loaded<frmMain>(), list);

        box->showPopup();
        QAbstractItemView* entries = box->view();
        QTRY_VERIFY(entries->isVisible());
        // An entry other than the current one, which shows highlighted.
        const QRect entry = entries->visualRect(entries->model()->index(box->currentIndex() + 1, 0));
        const QImage shown = entries->viewport()->grab(entry).toImage();
        box->hidePopup();

        QCOMPARE(shown.pixelColor(1, 1), FormStyle::DarkGrey);
        QCOMPARE(entries->palette().color(QPalette::Text), FormStyle::DarkTeal);
        QCOMPARE(entries->window()->palette().color(QPalette::Window), FormStyle::DarkGrey);
    }

    void loadFillsTheDateLists()
    {
        ProgramFixture fixture;
        InputWindow input(fixture.program.forms().form<frmMain>());

        QCOMPARE(input.entries(), InitialEntries);
        QCOMPARE(input.cboDate->count(), 31);
        QCOMPARE(input.cboDate->itemText(30), QStringLiteral("31"));
        QCOMPARE(items(input.cboMonth),
                 (QStringList{"January", "February", "March", "April", "May", "June", "July", "August",
                              "September", "October", "November", "December"}));
        QCOMPARE(input.cboYear->count(), 151);
        QCOMPARE(input.cboYear->itemText(150), QStringLiteral("2050"));
        QVERIFY(!input.cboDate->isEditable());
    }

    // The links come last, and of the two promotions only the one in front can be reached.
    void keyboardOrderStartsAtTheName_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("promotion");
        QTest::newRow("co-brand in front") << 0.0 << QStringLiteral("lblCobrand");
        QTest::newRow("full brand in front") << 0.2 << QStringLiteral("lblFullBrand");
        QTest::newRow("as loaded") << 0.99 << QStringLiteral("lblFullBrand");
    }

    void keyboardOrderStartsAtTheName()
    {
        QFETCH(double, draw);
        QFETCH(QString, promotion);
        ProgramFixture fixture;
        fixture.desktop.draws << draw;
        fixture.program.StartProgram();
        frmMain* window = fixture.loaded<frmMain>();
        QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("txtName"));
        QCOMPARE(ProgramFixture::tabOrder(window), (QStringList{"txtName", "cboDate", "cboMonth", "cboYear",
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
        ProgramFixture fixture;
        fixture.program.StartProgram();
        InputWindow input(fixture.loaded<frmMain>());
        input.enter(name, day, month, 1990);
        input.cboYear->setFocus();

        QVERIFY(ProgramFixture::click(input.window, QStringLiteral("cmdProceed")));

        QCOMPARE(fixture.desktop.messages.size(), 1);
        QCOMPARE(fixture.desktop.messages[0].text, message);
        QCOMPARE(input.window->focusWidget() == input.txtName, focusOnName);
        QCOMPARE(fixture.loaded<frmMain>(), input.window);
        QCOMPARE(input.entries(), (QStringList{name, QString::number(day),
                                               input.cboMonth->itemText(month - 1), QStringLiteral("1990")}));
        QVERIFY(!fixture.loaded<frmHalcyraResult>());
    }

    void proceedKeepsTheBirthDayMonthAndSign()
    {
        ProgramFixture fixture;
        fixture.program.StartProgram();
        InputWindow input(fixture.loaded<frmMain>());
        input.enter(QStringLiteral("Ada"), 5, 2, 1990);

        QVERIFY(ProgramFixture::click(input.window, QStringLiteral("cmdProceed")));

        QCOMPARE(fixture.program.reading().birthDay, 5);
        QCOMPARE(fixture.program.reading().birthMonthName, QStringLiteral("February"));
        QCOMPARE(fixture.program.reading().sunSignName, QStringLiteral("Aquarius"));
        QVERIFY(fixture.loaded<frmHalcyraResult>()->isVisible());
        QVERIFY(fixture.desktop.messages.isEmpty());
    }

    void aReadingShowsItsSignOnBothPages_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("sign");

        QTest::newRow("5 February") << 5 << 2 << QStringLiteral("AQUARIUS");
        QTest::newRow("20 March") << 20 << 3 << QStringLiteral("PISCES");
        QTest::newRow("15 August") << 15 << 8 << QStringLiteral("LEO");
        QTest::newRow("21 December") << 21 << 12 << QStringLiteral("CAPRICORN");
    }

    void aReadingShowsItsSignOnBothPages()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, sign);
        ProgramFixture fixture;
        fixture.program.StartProgram();
        InputWindow input(fixture.loaded<frmMain>());
        input.enter(QStringLiteral("Ada"), day, month, 1984);

        QVERIFY(ProgramFixture::click(input.window, QStringLiteral("cmdProceed")));

        auto* result = fixture.loaded<frmHalcyraResult>();
        for (const QString& label : {QStringLiteral("lblResult(0)"), QStringLiteral("lblResult(16)")})
            QCOMPARE(ProgramFixture::control<QLabel>(result, label)->text(), sign);
    }

    void altGAsksForTheReading()
    {
        ProgramFixture fixture;
        fixture.program.StartProgram();
        InputWindow input(fixture.loaded<frmMain>());
        input.txtName->setText(QStringLiteral("Ada"));
        input.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(input.window));

        QTest::keyClick(input.window, Qt::Key_G, Qt::AltModifier);

        QTRY_VERIFY(fixture.loaded<frmHalcyraResult>());
        QTRY_VERIFY(!fixture.loaded<frmMain>());
    }

    void backGivesAFreshInputWindow()
    {
        ProgramFixture fixture;
        fixture.program.StartProgram();
        InputWindow first(fixture.loaded<frmMain>());
        first.enter(QStringLiteral("Ada"), 15, 8, 1975);
        QVERIFY(ProgramFixture::click(first.window, QStringLiteral("cmdProceed")));

        QVERIFY(ProgramFixture::click(fixture.loaded<frmHalcyraResult>(), QStringLiteral("cmdBack")));

        InputWindow second(fixture.loaded<frmMain>());
        QVERIFY(second.window->isVisible());
        QCOMPARE(second.entries(), InitialEntries);
        QCOMPARE(fixture.program.reading().sunSignName, QStringLiteral("Leo"));
    }
};

QTEST_MAIN(TestInputWindow)
#include "tst_frmmain.moc"
