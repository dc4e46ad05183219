#include "wallclock.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

using namespace std::chrono_literals;

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

Starter::Starter(const std::string& display, RootWatcher& watcher, Scratch scratch, Clock::duration settle)
    : m_display(display)
    , m_watcher(watcher)
    , m_scratch(std::move(scratch))
    , m_settle(settle)
{}

std::optional<StartSample> Starter::start(const std::vector<std::string>& argv, Settings settings,
                                          Clock::duration timeout)
{
    const FreshFolders folders(m_scratch, settings);
    const auto environment = folders.environment(m_display);
    const auto started = Clock::now();
    const pid_t pid = spawn({argv, environment});

    std::optional<WindowEvent> mapped;
    const auto deadline = started + timeout;
    while (!mapped && Clock::now() < deadline) {
        auto event = m_watcher.next(std::min(deadline, Clock::now() + 100ms));
        if (event && event->kind == WindowEvent::Mapped)
            mapped = event;
        else if (!event && waitpid(pid, nullptr, WNOHANG) == pid)
            throw Failure(argv[0] + " ended before it showed a window");
    }
    if (!mapped) {
        endChild(pid);
        m_watcher.drainUntilQuiet();
        return std::nullopt;
    }

    // Drained while it settles, so that the watcher's pipe never fills and stalls the X server.
    const auto settled = mapped->when + m_settle;
    while (Clock::now() < settled)
        m_watcher.next(settled);
    rusage usage{};
    endChild(pid, &usage);
    m_watcher.drainUntilQuiet();

    StartSample sample;
    sample.startMs = milliseconds(mapped->when - started);
    sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kibibytes on Linux
    sample.width = mapped->width;
    sample.height = mapped->height;
    return sample;
}

InProcessRuns runInProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::string& display, const Scratch& scratch,
                           const std::vector<std::string>& wrapper)
{
    const FreshFolders folders(scratch, {});
    Pipe output;
    std::vector<std::string> argv = wrapper;
    argv.push_back(program);
    argv.insert(argv.end(), args.begin(), args.end());
    // What it says on failure is kept for the message; Qt's warnings on success are not wanted.
    const std::filesystem::path errors = scratch.disk / ("inprocess-" + args.front() + ".log");
    const int errorFd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (errorFd < 0)
        throw Failure("cannot write " + errors.string());
    Spawn what{argv, folders.environment(display), output.write};
    what.stderrFd = errorFd;
    InProcessRuns runs;
    runs.pid = spawn(what);
    close(errorFd);
    output.closeWrite();

    LineReader reader(output.read);
    // A run under valgrind takes many times as long as one without.
    while (auto line = reader.next(Clock::now() + 300s)) {
        long long ns = 0;
        if (std::sscanf(line->c_str(), "ns %lld", &ns) == 1)
            runs.ms.push_back(static_cast<double>(ns) / 1e6);
        else
            std::sscanf(line->c_str(), "window %d %d", &runs.width, &runs.height);
    }
    if (!reader.atEnd())
        kill(runs.pid, SIGTERM);
    const int status = waitForChild(runs.pid);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Failure("halcyra_inprocess " + args.front() + " failed:\n" + tailOf(errors));
    return runs;
}

} // namespace bench
