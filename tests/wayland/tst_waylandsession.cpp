#include "app/controller.h"
#include "fakedesktop.h"
#include "platform/qtdesktop.h"
#include "testfiles.h"
#include "widgets/formstyle.h"
#include "windowhelpers.h"

#include <algorithm>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

const char ActivationTokenVariable[] = "XDG_ACTIVATION_TOKEN";

// The fake desktop's answers to the program's dialogs, with the real single-copy lock and hand-over, so
// that a later start of the real program can hand its file over.
class SessionDesktop : public FakeDesktop
{
public:
    explicit SessionDesktop(const QString& lockPath)
        : m_real(lockPath)
    {}

    bool isAnotherInstanceRunning() override { return m_real.isAnotherInstanceRunning(); }
    void listenForHandOvers(std::function<void(const FilePath& path)> receiver) override
    {
        m_real.listenForHandOvers(std::move(receiver));
    }

private:
    QtDesktop m_real;
};

// The program's window of that name once the window system shows it.
QWidget* shownWindow(const QString& name)
{
    QWidget* shown = nullptr;
    static_cast<void>(QTest::qWaitFor([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name && window->isVisible() && window->windowHandle() &&
                window->windowHandle()->isExposed())
                shown = window;
        }
        return shown != nullptr;
    }));
    return shown;
}

QString signShown(QWidget* result)
{
    const auto* sign = WindowHelpers::control<QLabel>(result, QStringLiteral("lblResult(0)"));
    return sign ? sign->text() : QString();
}

} // namespace

// The whole program on a Wayland desktop, natively: Qt's wayland platform in a headless weston, which
// under_weston.sh starts for it. The windows are worked by their controls' names, the dialogs answered by
// the fake desktop, and a later start is the real program.
class TestWaylandSession : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        FormStyle::applyApplicationStyle();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Nothing that the window system refuses, the farewell's place above other windows say, is worth a
    // warning: the program does without it.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }

    // A reading, Save, print, Back and Open, the farewell and a hand-over from a later start.
    void theProgramRunsNatively()
    {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        SessionDesktop desktop(QDir(runtime).filePath(QStringLiteral("halcyra.lock")));
        Controller controller(desktop);
        QVERIFY(controller.StartProgram());

        QWidget* input = shownWindow(QStringLiteral("frmMain"));
        QVERIFY(input);
        WindowHelpers::control<QLineEdit>(input, QStringLiteral("txtName"))->setText(QStringLiteral("Ada"));
        WindowHelpers::control<QComboBox>(input, QStringLiteral("cboDate"))->setCurrentIndex(15 - 1);
        WindowHelpers::control<QComboBox>(input, QStringLiteral("cboMonth"))->setCurrentIndex(8 - 1);
        QVERIFY(WindowHelpers::click(input, QStringLiteral("cmdProceed")));
        QWidget* result = shownWindow(QStringLiteral("frmHalcyraResult"));
        QVERIFY(result);
        QCOMPARE(signShown(result), QStringLiteral("LEO"));

        const QString saved = folder.filePath(QStringLiteral("leo.hcy"));
        desktop.chosenFiles.enqueue(saved);
        QVERIFY(WindowHelpers::click(result, QStringLiteral("cmdSave")));
        QCOMPARE(fileContent(saved), QByteArray("Slv\r\n"));

        const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
        desktop.printToFiles.enqueue(printed);
        QVERIFY(WindowHelpers::click(result, QStringLiteral("mnuPrint")));
        QVERIFY(fileContent(printed).startsWith("%PDF-"));

        QVERIFY(WindowHelpers::click(result, QStringLiteral("cmdBack")));
        input = shownWindow(QStringLiteral("frmMain"));
        QVERIFY(input);
        desktop.chosenFiles.enqueue(saved);
        QVERIFY(WindowHelpers::click(input, QStringLiteral("cmdOpen")));
        result = shownWindow(QStringLiteral("frmHalcyraResult"));
        QVERIFY(result);
        QCOMPARE(signShown(result), QStringLiteral("LEO"));

        result->close();
        QWidget* farewell = shownWindow(QStringLiteral("frmExitScreen"));
        QVERIFY(farewell);

        // A later start with a file, as a launcher starts it: with an activation token, which the running
        // copy is to come forward with. Weston grants no activation, so Qt leaves the token unspent where
        // the hand-over put it.
        const QString aries = folder.filePath(QStringLiteral("aries.hcy"));
        QVERIFY(writeFileContent(aries, "Hyplz\r\n"));
        const QByteArray token = "weston-test-token-42";
        QProcess later;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(ActivationTokenVariable), QString::fromLatin1(token));
        later.setProcessEnvironment(environment);
        later.start(QStringLiteral(HALCYRA_PROGRAM), {aries});
        QVERIFY(later.waitForStarted());
        QVERIFY(QTest::qWaitFor([&later] { return later.state() == QProcess::NotRunning; }, 20000));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), 0);
        QCOMPARE(later.readAllStandardOutput() + later.readAllStandardError(), QByteArray());

        QTRY_COMPARE(signShown(shownWindow(QStringLiteral("frmHalcyraResult"))), QStringLiteral("ARIES"));
        QTRY_VERIFY(!farewell->isVisible());
        QCOMPARE(qgetenv(ActivationTokenVariable), token);
        QVERIFY(desktop.messages.isEmpty());

        // Closing the reading and then the farewell ends the program.
        result = shownWindow(QStringLiteral("frmHalcyraResult"));
        QVERIFY(result);
        result->close();
        farewell = shownWindow(QStringLiteral("frmExitScreen"));
        QVERIFY(farewell);
        farewell->close();
        QTRY_VERIFY([] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::none_of(windows.cbegin(), windows.cend(),
                                [](const QWidget* window) { return window->isVisible(); });
        }());
    }
};

QTEST_MAIN(TestWaylandSession)
#include "tst_waylandsession.moc"
