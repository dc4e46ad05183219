// Times, inside one process, how long the program takes from a user's action to the result window on
// the screen, and how long a bare window of the same size takes to get there. halcyra_bench starts it
// once per measurement, so that the first run in each process pays that process's one-time costs.
//
//   halcyra_inprocess reading RUNS     the proceed click on a filled-in input window
//   halcyra_inprocess open RUNS        an Open of a saved reading from the input window
//   halcyra_inprocess empty RUNS W H   constructing and showing an empty QWidget of W x H
//   halcyra_inprocess print|pdf|picture|palette|copy RUNS
//                                      the result window's File menu entry, from its trigger to its return
//                                      (the fake desktop's print dialog prints to a PDF file)
//
// It prints "window W H" once (the result window's size, for the empty runs) and then "ns N", one line a
// run. A run counts from just before the action to the return of the event processing that delivered
// the window's first expose, so the first paint is in it. What the program's windows are called and how
// they are worked lives in programdriver.cpp.

#include "programdriver.h"
#include "readings/savedreading.h"
#include "signs/signcatalogue.h"
#include "widgets/formstyle.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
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
    // Long enough for a run under valgrind too.
    deadline.start(std::chrono::seconds(120));
    while (!(window->windowHandle() && window->windowHandle()->isExposed())) {
        if (timedOut)
            fail("a window was not exposed within 120 s");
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

// The measured part of every run, and nothing else, between two functions that are kept out of line
// and out of the compiler's analysis across calls (no clone of them either), so that an instruction
// count can be cut at their edges, one profile per run:
//   valgrind --tool=callgrind --dump-before='*::measuredPart(*' --dump-after='*::measuredWork(*' ...
// writes what came before each run into one profile and the run itself, from the clock's start to the
// end of its work, into the next. (Callgrind takes only one of the two options for one function.) No
// other function's name may contain "::measuredPart(" or "::measuredWork(".
[[gnu::noipa]] void measuredWork(const std::function<void()>& work)
{
    work();
}

[[gnu::noipa]] qint64 measuredPart(const std::function<void()>& work)
{
    const auto start = Clock::now();
    measuredWork(work);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
}

qint64 timeUntilShown(const std::function<QWidget*()>& showWindow)
{
    return measuredPart([&showWindow] {
        QWidget* shown = showWindow();
        if (!shown)
            fail("the action did not load the window it should show");
        waitUntilExposed(shown);
    });
}

// A started program with its input window on the screen; the click under test is `act`.
qint64 timeFromInputWindow(const std::function<void(ProgramDriver&)>& prepare,
                           const std::function<QWidget*(ProgramDriver&)>& act, QSize& resultSize)
{
    ProgramDriver program;
    QWidget* input = program.start();
    if (!input)
        fail("the program did not start");
    waitUntilExposed(input);
    prepare(program);
    // A person clicks long after typing: what the typing changed is on the screen by then.
    settle();

    const qint64 elapsed = timeUntilShown([&] { return act(program); });

    if (!program.showsTheReadingAskedFor())
        fail("the result window does not show the reading asked for");
    resultSize = program.resultWindow()->size();
    program.unloadAll();
    return elapsed;
}

// A reading on the screen; a File menu entry of its window, from the trigger to the return.
qint64 timeTakingOut(const QString& entry, const QString& file, QSize& resultSize)
{
    ProgramDriver program;
    QWidget* result = program.showReading();
    if (!result)
        fail("the reading was not shown");
    waitUntilExposed(result);
    program.chooseFile(file);
    program.printIntoFile(file);
    settle();

    const qint64 elapsed = measuredPart([&] {
        if (!program.takeOut(entry))
            fail("a File menu entry is missing");
    });

    if (program.reportedAFailure())
        fail("a File menu entry reported a failure");
    resultSize = result->size();
    program.unloadAll();
    return elapsed;
}

qint64 timeEmptyWindow(QSize size)
{
    std::unique_ptr<QWidget> window;
    return timeUntilShown([&] {
        window = std::make_unique<QWidget>();
        window->resize(size);
        window->show();
        return window.get();
    });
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
    const bool takingOut = ProgramDriver::takeOutEntries().contains(mode);
    if (runs < 1 ||
        (mode != QStringLiteral("reading") && mode != QStringLiteral("open") && !empty && !takingOut) ||
        args.size() != (empty ? 5 : 3)) {
        std::fprintf(stderr, "usage: halcyra_inprocess reading|open|%s RUNS, or empty RUNS WIDTH HEIGHT\n",
                     qPrintable(ProgramDriver::takeOutEntries().join(QLatin1Char('|'))));
        return 2;
    }

    QTemporaryDir folder;
    const QString savedFile = folder.filePath(QStringLiteral("leo.hcy"));
    if (!folder.isValid() || saveReading(savedFile, *findSign(QStringLiteral("Leo"))).has_value())
        fail("cannot write the saved reading");

    QSize size(args.value(3).toInt(), args.value(4).toInt());
    for (int run = 0; run < runs; ++run) {
        qint64 elapsed = 0;
        if (mode == QStringLiteral("reading")) {
            elapsed = timeFromInputWindow([](ProgramDriver& program) { program.enterBirthday(); },
                                          [](ProgramDriver& program) { return program.proceed(); }, size);
        } else if (mode == QStringLiteral("open")) {
            elapsed =
                timeFromInputWindow([&savedFile](ProgramDriver& program) { program.chooseFile(savedFile); },
                                    [](ProgramDriver& program) { return program.open(); }, size);
        } else if (takingOut) {
            elapsed = timeTakingOut(mode, folder.filePath(QStringLiteral("taken-out")), size);
        } else {
            elapsed = timeEmptyWindow(size);
        }
        if (run == 0)
            std::printf("window %d %d\n", size.width(), size.height());
        std::printf("ns %lld\n", static_cast<long long>(elapsed));
        std::fflush(stdout);
        settle();
    }
    return 0;
}
