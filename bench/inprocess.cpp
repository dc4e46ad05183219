// Times, inside one process, how long the program takes from a user's action to the result window on
// the screen, and how long a bare window of the same size takes to get there. halcyra_bench starts it
// once per measurement, so that the first run in each process pays that process's one-time costs.
//
//   halcyra_inprocess reading RUNS     the proceed click on a filled-in input window
//   halcyra_inprocess open RUNS        an Open of a saved reading from the input window
//   halcyra_inprocess empty RUNS W H   constructing and showing an empty QWidget of W x H
//   halcyra_inprocess print|pdf|picture|copy RUNS
//                                      the result window's File menu entry, from its trigger to its return
//                                      (the fake desktop's print dialog prints to a PDF file)
//
// It prints "window W H" once (the result window's size, for the empty runs) and then "ns N", one line a
// run. A run counts from just before the action to the return of the event processing that delivered
// the window's first expose, so the first paint is in it.

#include "programfixture.h"
#include "readings/savedreading.h"
#include "signs/signcatalogue.h"
#include "widgets/formstyle.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "halcyra_inprocess: %s\n", why);
    std::exit(3);
}

// Runs the event loop until the window is exposed. Not QTest::qWaitForWindowExposed: that sleeps in
// steps of 10 ms, more than the difference being measured.
void waitUntilExposed(QWidget* window)
{
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&timedOut] { timedOut = true; });
    deadline.start(std::chrono::seconds(20));
    while (!(window->windowHandle() && window->windowHandle()->isExposed())) {
        if (timedOut)
            fail("a window was not exposed within 20 s");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Lets the windows of the previous run be destroyed and unmapped, and what was changed be painted,
// before the next step starts.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The measured part of a run: the action and the wait for the window it shows. It is a function of
// its own, kept out of line, so that a profiler can be pointed at it alone:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measuredRun*' halcyra_inprocess ...
[[gnu::noinline]] qint64 measuredRun(const std::function<QWidget*()>& showWindow)
{
    const auto start = Clock::now();
    QWidget* shown = showWindow();
    if (!shown)
        fail("the action did not load the window it should show");
    waitUntilExposed(shown);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
}

QString signShown(QWidget* result)
{
    auto* sign = ProgramFixture::control<QLabel>(result, QStringLiteral("lblResult(0)"));
    return sign ? sign->text() : QString();
}

// A started program with its input window on the screen; the action under test happens in `act`.
qint64 timeFromInputWindow(const std::function<void(ProgramFixture&, frmMain*)>& prepare,
                           const std::function<void(frmMain*)>& act, QSize& resultSize)
{
    ProgramFixture fixture;
    if (!fixture.controller.StartProgram())
        fail("the program did not start");
    auto* input = fixture.loaded<frmMain>();
    waitUntilExposed(input);
    prepare(fixture, input);
    // A person clicks long after typing: what the typing changed is on the screen by then.
    settle();

    const qint64 elapsed = measuredRun([&] {
        act(input);
        return fixture.loaded<frmHalcyraResult>();
    });

    auto* result = fixture.loaded<frmHalcyraResult>();
    if (signShown(result) != QStringLiteral("LEO"))
        fail("the result window does not show the reading asked for");
    resultSize = result->size();
    fixture.controller.UnloadAllForms();
    return elapsed;
}

// A reading on the screen; a File menu entry of its window, from the trigger to the return.
qint64 timeReadingEntry(const QString& entry, const QString& file, QSize& resultSize)
{
    ProgramFixture fixture;
    frmHalcyraResult* result = fixture.askForReading(15, 8);
    if (!result)
        fail("the reading was not shown");
    waitUntilExposed(result);
    fixture.desktop.chosenFiles.enqueue(file);
    fixture.desktop.printToFiles.enqueue(file);
    settle();

    const auto start = Clock::now();
    if (!ProgramFixture::click(result, entry))
        fail("a File menu entry is missing");
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();

    if (!fixture.desktop.messages.isEmpty())
        fail("a File menu entry reported a failure");
    resultSize = result->size();
    fixture.controller.UnloadAllForms();
    return elapsed;
}

void clickOn(frmMain* input, const char* button)
{
    auto* target = ProgramFixture::control<QPushButton>(input, QLatin1String(button));
    if (!target)
        fail("a button of the input window is missing");
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    FormStyle::applyApplicationStyle();

    const QStringList args = QApplication::arguments();
    const QString mode = args.value(1);
    const int runs = args.value(2).toInt();
    const bool empty = mode == QStringLiteral("empty");
    const QMap<QString, QString> readingEntries{
        {QStringLiteral("print"), QStringLiteral("mnuPrint")},
        {QStringLiteral("pdf"), QStringLiteral("mnuExportPdf")},
        {QStringLiteral("picture"), QStringLiteral("mnuExportPicture")},
        {QStringLiteral("copy"), QStringLiteral("mnuCopyReading")}};
    if (runs < 1 ||
        (mode != QStringLiteral("reading") && mode != QStringLiteral("open") && !empty &&
         !readingEntries.contains(mode)) ||
        args.size() != (empty ? 5 : 3)) {
        std::fprintf(stderr,
                     "usage: halcyra_inprocess reading|open|print|pdf|picture|copy RUNS, or empty RUNS "
                     "WIDTH HEIGHT\n");
        return 2;
    }

    QTemporaryDir folder;
    const QString savedFile = folder.filePath(QStringLiteral("leo.hcy"));
    if (!folder.isValid() || saveReading(savedFile, *findSign(QStringLiteral("Leo"))).has_value())
        fail("cannot write the saved reading");

    const auto enterBirthday = [](ProgramFixture&, frmMain* input) {
        ProgramFixture::control<QLineEdit>(input, QStringLiteral("txtName"))->setText(QStringLiteral("Ada"));
        ProgramFixture::control<QComboBox>(input, QStringLiteral("cboDate"))->setCurrentIndex(15 - 1);
        ProgramFixture::control<QComboBox>(input, QStringLiteral("cboMonth"))->setCurrentIndex(8 - 1);
    };
    const auto chooseSavedFile = [&savedFile](ProgramFixture& fixture, frmMain*) {
        fixture.desktop.chosenFiles.enqueue(savedFile);
    };

    QSize size(args.value(3).toInt(), args.value(4).toInt());
    for (int run = 0; run < runs; ++run) {
        qint64 elapsed = 0;
        if (mode == QStringLiteral("reading")) {
            elapsed = timeFromInputWindow(
                enterBirthday, [](frmMain* input) { clickOn(input, "cmdProceed"); }, size);
        } else if (mode == QStringLiteral("open")) {
            elapsed = timeFromInputWindow(
                chooseSavedFile, [](frmMain* input) { clickOn(input, "cmdOpen"); }, size);
        } else if (readingEntries.contains(mode)) {
            elapsed = timeReadingEntry(readingEntries.value(mode),
                                       folder.filePath(QStringLiteral("taken-out")), size);
        } else {
            std::unique_ptr<QWidget> window;
            elapsed = measuredRun([&] {
                window = std::make_unique<QWidget>();
                window->resize(size);
                window->show();
                return window.get();
            });
        }
        if (run == 0)
            std::printf("window %d %d\n", size.width(), size.height());
        std::printf("ns %lld\n", static_cast<long long>(elapsed));
        std::fflush(stdout);
        settle();
    }
    return 0;
}
