// Measures Halcyra against bare Qt windows, side by side in one run, on a private Xvfb display:
//
// - start-up: from just before the fork to the X server's MapNotify of the program's first top-level
//   window, for halcyra; for plain_input_window, a plain Qt main window with the input window's controls
//   at its size (the baseline: what Qt alone costs to show such a window); and, for reference, for
//   bare_window showing one label in a window of that size and showing it empty. Halcyra starts as on
//   every day but a user's first, with its settings entry present and recent; its very first start,
//   which writes the entry, is measured apart;
// - peak resident memory of them all, as wait4() reports it after the program is ended a fixed time
//   after its window was mapped;
// - in process (halcyra_inprocess): a reading and an Open, each against an empty window of the result
//   window's size.
//
// The X events are watched through xev, so that the benchmark needs no X library to build. It prints a
// table of medians and exits with 1 when a target is missed. This program links no Qt on purpose: it
// forks the programs it measures, and a small parent keeps the pages a child inherits before exec out
// of the child's peak.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Where the program's own start-up ends and its settling into the event loop begins is a matter of a
// few frames; a second leaves room for both programs to paint and go idle before they are ended.
constexpr auto DefaultSettle = 1000ms;
constexpr auto MapTimeout = 30s;
constexpr int MinimumRuns = 10;

struct Failure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// --- Child processes -------------------------------------------------------------------------------

struct Spawn
{
    std::vector<std::string> argv;
    std::vector<std::string> environment; // NAME=value entries that replace the inherited ones
    int stdoutFd = -1;                    // -1: /dev/null
    int extraFd = -1;                     // kept open in the child, at the same number
    int stderrFd = -1;                    // -1: /dev/null
};

std::vector<std::string> childEnvironment(const std::vector<std::string>& overrides)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        const auto name = text.substr(0, text.find('=') + 1);
        const bool replaced = std::any_of(overrides.begin(), overrides.end(),
                                          [&name](const std::string& o) { return o.starts_with(name); });
        if (!replaced)
            result.push_back(text);
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

pid_t spawn(const Spawn& what)
{
    // Everything the child needs is built before the fork, which leaves it only system calls to make.
    std::vector<char*> args;
    for (const auto& arg : what.argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const auto envText = childEnvironment(what.environment);
    std::vector<char*> env;
    for (const auto& entry : envText)
        env.push_back(const_cast<char*>(entry.c_str()));
    env.push_back(nullptr);
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull < 0)
        throw Failure("cannot open /dev/null");

    const pid_t pid = fork();
    if (pid < 0) {
        close(devNull);
        throw Failure("fork failed");
    }
    if (pid == 0) {
        dup2(devNull, STDIN_FILENO);
        dup2(what.stdoutFd >= 0 ? what.stdoutFd : devNull, STDOUT_FILENO);
        dup2(what.stderrFd >= 0 ? what.stderrFd : devNull, STDERR_FILENO);
        if (what.extraFd >= 0)
            fcntl(what.extraFd, F_SETFD, 0);
        execvpe(args[0], args.data(), env.data());
        _exit(127);
    }
    close(devNull);
    return pid;
}

struct Pipe
{
    int read = -1;
    int write = -1;

    Pipe()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            throw Failure("pipe failed");
        read = fds[0];
        write = fds[1];
    }
    void closeWrite()
    {
        if (write >= 0)
            close(write);
        write = -1;
    }
    ~Pipe()
    {
        closeWrite();
        if (read >= 0)
            close(read);
    }
};

// Lines from a pipe, waiting at most until a deadline for each.
class LineReader
{
public:
    explicit LineReader(int fd)
        : m_fd(fd)
    {}

    // Nothing when the deadline passes first or the pipe has ended; atEnd() tells which.
    std::optional<std::string> next(Clock::time_point deadline)
    {
        for (;;) {
            const auto newline = m_buffer.find('\n');
            if (newline != std::string::npos) {
                std::string line = m_buffer.substr(0, newline);
                m_buffer.erase(0, newline + 1);
                return line;
            }
            if (m_atEnd)
                return std::nullopt;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms)
                return std::nullopt;
            pollfd fd{m_fd, POLLIN, 0};
            const int ready = poll(&fd, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
            if (ready < 0 && errno != EINTR)
                throw Failure("poll failed");
            if (ready <= 0)
                continue;
            char chunk[4096];
            const ssize_t got = ::read(m_fd, chunk, sizeof chunk);
            if (got > 0)
                m_buffer.append(chunk, static_cast<size_t>(got));
            else if (got == 0 || errno != EINTR)
                m_atEnd = true;
        }
    }

    bool atEnd() const { return m_atEnd && m_buffer.find('\n') == std::string::npos; }

private:
    int m_fd;
    std::string m_buffer;
    bool m_atEnd = false;
};

void endChild(pid_t pid, rusage* usage = nullptr)
{
    kill(pid, SIGTERM);
    int status = 0;
    rusage ignored{};
    while (wait4(pid, &status, 0, usage ? usage : &ignored) < 0 && errno == EINTR) {
    }
}

// --- The X server and its events -------------------------------------------------------------------

class Xvfb
{
public:
    Xvfb()
    {
        Pipe displayNumber;
        m_pid = spawn({{"Xvfb", "-displayfd", std::to_string(displayNumber.write), "-screen", "0",
                        "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                       {},
                       -1,
                       displayNumber.write});
        displayNumber.closeWrite();
        LineReader reader(displayNumber.read);
        const auto line = reader.next(Clock::now() + 20s);
        if (!line || line->empty())
            throw Failure("Xvfb did not start (is the xvfb package installed?)");
        m_display = ":" + *line;
    }
    ~Xvfb() { endChild(m_pid); }

    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

struct WindowEvent
{
    enum Kind
    {
        Mapped,
        Destroyed
    } kind;
    std::string window;
    int width = 0;
    int height = 0;
    Clock::time_point when;
};

// The substructure events of the root window: the top-level windows being created, resized, mapped
// and destroyed. With no window manager on the display, every top-level window is a child of the root.
class RootWatcher
{
public:
    explicit RootWatcher(const std::string& display)
    {
        m_pid = spawn({{"stdbuf", "-oL", "xev", "-display", display, "-root", "-event", "substructure"},
                       {},
                       m_events.write});
        m_events.closeWrite();
    }
    ~RootWatcher() { endChild(m_pid); }

    // The next map of a top-level window or destruction of one, or nothing by the deadline.
    std::optional<WindowEvent> next(Clock::time_point deadline)
    {
        while (auto line = m_reader.next(deadline)) {
            if (!line->empty() && line->front() != ' ') {
                m_kind = line->substr(0, line->find(' '));
                continue;
            }
            if (auto event = interpret(*line))
                return event;
        }
        if (m_reader.atEnd())
            throw Failure("xev ended (is the x11-utils package installed?)");
        return std::nullopt;
    }

private:
    struct Geometry
    {
        int width = 0;
        int height = 0;
    };

    static std::string windowOn(const std::string& line)
    {
        // The second line of an event names the parent or event window first, then the window itself.
        const auto at = line.find(", window ");
        if (at == std::string::npos)
            return {};
        const auto start = at + 9;
        return line.substr(start, line.find(',', start) - start);
    }

    std::optional<WindowEvent> interpret(const std::string& line)
    {
        const std::string window = windowOn(line);
        if (window.empty())
            return std::nullopt;
        if (m_kind == "CreateNotify" || m_kind == "ConfigureNotify") {
            const auto size = line.find("width ");
            Geometry geometry;
            if (size != std::string::npos && std::sscanf(line.c_str() + size, "width %d, height %d",
                                                         &geometry.width, &geometry.height) == 2)
                m_geometry.emplace_back(window, geometry);
            return std::nullopt;
        }
        if (m_kind == "MapNotify" && line.find("override NO") != std::string::npos) {
            const Geometry geometry = geometryOf(window);
            return WindowEvent{WindowEvent::Mapped, window, geometry.width, geometry.height, Clock::now()};
        }
        if (m_kind == "DestroyNotify") {
            std::erase_if(m_geometry, [&window](const auto& entry) { return entry.first == window; });
            return WindowEvent{WindowEvent::Destroyed, window, 0, 0, Clock::now()};
        }
        return std::nullopt;
    }

    Geometry geometryOf(const std::string& window) const
    {
        const auto entry = std::find_if(m_geometry.rbegin(), m_geometry.rend(),
                                        [&window](const auto& e) { return e.first == window; });
        return entry == m_geometry.rend() ? Geometry{} : entry->second;
    }

    Pipe m_events;
    LineReader m_reader{m_events.read};
    pid_t m_pid = -1;
    std::string m_kind;
    std::vector<std::pair<std::string, Geometry>> m_geometry;
};

// --- One start of a program ------------------------------------------------------------------------

// A temporary folder, removed with everything in it when it goes.
class TemporaryFolder
{
public:
    explicit TemporaryFolder(const std::filesystem::path& under, const std::string& name = "run")
    {
        std::string pattern = (under / (name + ".XXXXXX")).string();
        if (!mkdtemp(pattern.data()))
            throw Failure("cannot make a temporary folder in " + under.string());
        m_path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Where the runs' folders go: the settings on disk, as ~/.config is, and the runtime folder in memory,
// as /run/user is. Qt syncs the single-copy lock file to its disk, which on a disk folder would add a
// millisecond that no desktop pays.
struct Scratch
{
    std::filesystem::path disk;
    std::filesystem::path memory;
};

// Where a start keeps its settings: a fresh copy of the given ones or none at all, or a folder the
// start writes into for later starts.
struct Settings
{
    const std::filesystem::path* copyOf = nullptr;
    const std::filesystem::path* keptIn = nullptr;
};

// A fresh runtime folder for every start, so that no lock of an earlier start reaches the next one, and
// its settings.
class FreshFolders
{
public:
    FreshFolders(const Scratch& scratch, Settings settings)
        : m_runtime(scratch.memory)
    {
        std::filesystem::permissions(m_runtime.path(), std::filesystem::perms::owner_all);
        if (settings.keptIn) {
            m_configPath = *settings.keptIn;
            return;
        }
        m_config = std::make_unique<TemporaryFolder>(scratch.disk);
        m_configPath = m_config->path();
        if (settings.copyOf)
            std::filesystem::copy(*settings.copyOf, m_configPath, std::filesystem::copy_options::recursive);
    }

    std::vector<std::string> environment(const std::string& display) const
    {
        return {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + m_runtime.path().string(),
                "XDG_CONFIG_HOME=" + m_configPath.string()};
    }

private:
    TemporaryFolder m_runtime;
    std::unique_ptr<TemporaryFolder> m_config;
    std::filesystem::path m_configPath;
};

struct StartSample
{
    double startMs = 0;
    double peakMiB = 0;
    int width = 0;
    int height = 0;
};

class Starter
{
public:
    Starter(const std::string& display, RootWatcher& watcher, Scratch scratch, Clock::duration settle)
        : m_display(display)
        , m_watcher(watcher)
        , m_scratch(std::move(scratch))
        , m_settle(settle)
    {}

    // Nothing when the program's window was not seen mapped within `timeout`.
    std::optional<StartSample> start(const std::vector<std::string>& argv, Settings settings = {},
                                     Clock::duration timeout = MapTimeout)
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
            drainUntilQuiet();
            return std::nullopt;
        }

        // Drained while it settles, so that the watcher's pipe never fills and stalls the X server.
        const auto settled = mapped->when + m_settle;
        while (Clock::now() < settled)
            m_watcher.next(settled);
        rusage usage{};
        endChild(pid, &usage);
        drainUntilQuiet();

        StartSample sample;
        sample.startMs = milliseconds(mapped->when - started);
        sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kibibytes on Linux
        sample.width = mapped->width;
        sample.height = mapped->height;
        return sample;
    }

private:
    // The ended program's windows go before the next program starts, so that no event of one is taken
    // for the other's.
    void drainUntilQuiet()
    {
        while (m_watcher.next(Clock::now() + 300ms)) {
        }
    }

    std::string m_display;
    RootWatcher& m_watcher;
    Scratch m_scratch;
    Clock::duration m_settle;
};

// --- In-process runs -------------------------------------------------------------------------------

struct InProcessRuns
{
    std::vector<double> ms;
    int width = 0;
    int height = 0;
};

InProcessRuns runInProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::string& display, const Scratch& scratch)
{
    const FreshFolders folders(scratch, {});
    Pipe output;
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    // What it says on failure is kept for the message; Qt's warnings on success are not wanted.
    const std::filesystem::path errors = scratch.disk / ("inprocess-" + args.front() + ".log");
    const int errorFd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (errorFd < 0)
        throw Failure("cannot write " + errors.string());
    Spawn what{argv, folders.environment(display), output.write};
    what.stderrFd = errorFd;
    const pid_t pid = spawn(what);
    close(errorFd);
    output.closeWrite();

    InProcessRuns runs;
    LineReader reader(output.read);
    while (auto line = reader.next(Clock::now() + 120s)) {
        long long ns = 0;
        if (std::sscanf(line->c_str(), "ns %lld", &ns) == 1)
            runs.ms.push_back(static_cast<double>(ns) / 1e6);
        else
            std::sscanf(line->c_str(), "window %d %d", &runs.width, &runs.height);
    }
    int status = 0;
    if (!reader.atEnd())
        kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream log(errors);
        std::string said((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        if (said.size() > 4000)
            said = "..." + said.substr(said.size() - 4000);
        throw Failure("halcyra_inprocess " + args.front() + " failed:\n" + said);
    }
    return runs;
}

// --- Figures ---------------------------------------------------------------------------------------

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct Row
{
    std::string metric;
    double halcyra;
    double baseline;
    std::string unit;
    double target; // 0: none
};

bool printTable(const std::vector<Row>& rows)
{
    bool allMet = true;
    std::printf("\n%-44s %12s %12s %7s %7s  %s\n", "metric", "Halcyra", "baseline", "ratio", "target",
                "result");
    for (const Row& row : rows) {
        const double ratio = row.halcyra / row.baseline;
        std::string target = "-";
        std::string result = "-";
        if (row.target > 0) {
            char text[16];
            std::snprintf(text, sizeof text, "<= %.2f", row.target);
            target = text;
            result = ratio <= row.target ? "pass" : "FAIL";
            allMet = allMet && ratio <= row.target;
        }
        char halcyra[32];
        char baseline[32];
        std::snprintf(halcyra, sizeof halcyra, "%.1f %s", row.halcyra, row.unit.c_str());
        std::snprintf(baseline, sizeof baseline, "%.1f %s", row.baseline, row.unit.c_str());
        std::printf("%-44s %12s %12s %7.2f %7s  %s\n", row.metric.c_str(), halcyra, baseline, ratio,
                    target.c_str(), result.c_str());
    }
    return allMet;
}

std::string loadAverage()
{
    double load[3] = {};
    if (getloadavg(load, 3) != 3)
        return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

void printRuns(const char* name, const std::vector<double>& values)
{
    std::printf("  %-22s", name);
    for (const double value : values)
        std::printf(" %.1f", value);
    std::printf("\n");
}

struct Options
{
    std::string halcyra = HALCYRA_PROGRAM;
    int runs = 15;
    Clock::duration settle = DefaultSettle;
    bool verbose = false;
};

Options parseOptions(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            options.runs = std::atoi(argv[++i]);
        } else if (arg == "--settle-ms" && i + 1 < argc) {
            options.settle = std::chrono::milliseconds(std::atoi(argv[++i]));
        } else if (arg == "--halcyra" && i + 1 < argc) {
            options.halcyra = argv[++i];
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            std::fprintf(
                stderr,
                "usage: %s [--runs N (at least %d)] [--settle-ms MS] [--halcyra PROGRAM] [--verbose]\n",
                argv[0], MinimumRuns);
            std::exit(2);
        }
    }
    if (options.runs < MinimumRuns) {
        std::fprintf(stderr, "%s: --runs must be at least %d\n", argv[0], MinimumRuns);
        std::exit(2);
    }
    return options;
}

int benchmark(const Options& options)
{
    const TemporaryFolder onDisk(std::filesystem::temp_directory_path(), "halcyra-bench");
    std::error_code noMemoryFolder;
    const bool hasMemoryFolder =
        std::filesystem::is_directory("/dev/shm", noMemoryFolder) && access("/dev/shm", W_OK) == 0;
    const TemporaryFolder inMemory(hasMemoryFolder ? "/dev/shm" : onDisk.path(), "halcyra-bench");
    const Scratch scratch{onDisk.path(), inMemory.path()};

    const std::string loadBefore = loadAverage();
    const Xvfb xvfb;
    RootWatcher watcher(xvfb.display());
    Starter starter(xvfb.display(), watcher, scratch, options.settle);
    std::printf("Halcyra benchmark: %d runs of each, Xvfb %s 1280x1024x24, load average %s\n", options.runs,
                xvfb.display().c_str(), loadBefore.c_str());
    std::fflush(stdout);

    // xev says nothing when it is ready, so a first bare window is started until one is seen mapped.
    // These starts and one of Halcyra also warm the file cache; none of them counts.
    bool watching = false;
    for (int attempt = 0; attempt < 5 && !watching; ++attempt)
        watching = starter.start({HALCYRA_BARE_WINDOW, "320", "240"}, {}, 5s).has_value();
    if (!watching)
        throw Failure("no window was seen mapped: is xev (x11-utils) working?");
    // The settings of a user who has started Halcyra before: what its first start writes.
    const TemporaryFolder usualSettings(onDisk.path(), "settings");
    const auto firstStart = starter.start({options.halcyra}, {nullptr, &usualSettings.path()});
    if (!firstStart)
        throw Failure("Halcyra's input window was not seen mapped");
    if (std::filesystem::is_empty(usualSettings.path()))
        throw Failure("Halcyra's first start kept no settings entry");
    const std::string width = std::to_string(firstStart->width);
    const std::string height = std::to_string(firstStart->height);
    const std::vector<std::string> halcyra{options.halcyra};
    const std::vector<std::string> plain{HALCYRA_PLAIN_INPUT_WINDOW, width, height};
    const std::vector<std::string> bare{HALCYRA_BARE_WINDOW, width, height};
    const std::vector<std::string> oneLabel{HALCYRA_BARE_WINDOW, width, height, "Personal Details"};
    starter.start(plain);
    starter.start(bare);
    starter.start(oneLabel);

    struct Samples
    {
        const std::vector<std::string>& argv;
        Settings settings;
        std::vector<double> startMs;
        std::vector<double> peakMiB;
    };
    Samples halcyraSamples{halcyra, {&usualSettings.path(), nullptr}, {}, {}};
    Samples firstStartSamples{halcyra, {}, {}, {}};
    Samples plainSamples{plain, {}, {}, {}};
    Samples bareSamples{bare, {}, {}, {}};
    Samples oneLabelSamples{oneLabel, {}, {}, {}};
    Samples* const programs[] = {&halcyraSamples, &plainSamples, &firstStartSamples, &oneLabelSamples,
                                 &bareSamples};
    constexpr int Programs = std::size(programs);
    for (int run = 0; run < options.runs; ++run) {
        // Taking turns at going first spreads any drift in the machine's load over all of them.
        for (int turn = 0; turn < Programs; ++turn) {
            Samples& program = *programs[(run + turn) % Programs];
            const auto sample = starter.start(program.argv, program.settings);
            if (!sample)
                throw Failure("a window was not seen mapped within the time allowed");
            if (sample->width != firstStart->width || sample->height != firstStart->height)
                throw Failure("a start mapped a window of another size than Halcyra's input window");
            program.startMs.push_back(sample->startMs);
            program.peakMiB.push_back(sample->peakMiB);
        }
    }
    const double halcyraStart = median(halcyraSamples.startMs);
    const double halcyraPeak = median(halcyraSamples.peakMiB);
    const double plainStart = median(plainSamples.startMs);
    const double plainPeak = median(plainSamples.peakMiB);
    const double oneLabelStart = median(oneLabelSamples.startMs);
    const double oneLabelPeak = median(oneLabelSamples.peakMiB);
    const double bareStart = median(bareSamples.startMs);
    const double barePeak = median(bareSamples.peakMiB);

    const std::string count = std::to_string(options.runs + 1);
    const auto reading = runInProcess(HALCYRA_INPROCESS, {"reading", count}, xvfb.display(), scratch);
    const auto open = runInProcess(HALCYRA_INPROCESS, {"open", count}, xvfb.display(), scratch);
    const auto empty = runInProcess(
        HALCYRA_INPROCESS, {"empty", count, std::to_string(reading.width), std::to_string(reading.height)},
        xvfb.display(), scratch);
    // Taking the reading out of the program, each File menu entry timed alone.
    std::vector<std::pair<const char*, InProcessRuns>> takenOut;
    for (const char* entry : {"print", "pdf", "picture", "copy"})
        takenOut.emplace_back(entry,
                              runInProcess(HALCYRA_INPROCESS, {entry, count}, xvfb.display(), scratch));
    for (const auto& [entry, runs] : takenOut) {
        if (runs.ms.size() != static_cast<size_t>(options.runs + 1))
            throw Failure("halcyra_inprocess gave fewer runs than asked for");
    }
    for (const auto* runs : {&reading, &open, &empty}) {
        if (runs->ms.size() != static_cast<size_t>(options.runs + 1))
            throw Failure("halcyra_inprocess gave fewer runs than asked for");
    }
    const auto rest = [](const InProcessRuns& runs) {
        return median(std::vector<double>(runs.ms.begin() + 1, runs.ms.end()));
    };

    std::printf("Input window %sx%s, result window %dx%d; medians of %d runs, in-process first runs apart\n",
                width.c_str(), height.c_str(), reading.width, reading.height, options.runs);
    if (options.verbose) {
        std::printf("Every run, in ms and MiB:\n");
        for (const auto& [name, samples] : {std::pair{"Halcyra", &halcyraSamples},
                                            {"Halcyra first start", &firstStartSamples},
                                            {"plain input window", &plainSamples},
                                            {"one label", &oneLabelSamples},
                                            {"empty window", &bareSamples}}) {
            printRuns(("start-up " + std::string(name)).c_str(), samples->startMs);
            printRuns(("peak memory " + std::string(name)).c_str(), samples->peakMiB);
        }
        printRuns("reading", reading.ms);
        printRuns("open", open.ms);
        printRuns("empty window", empty.ms);
        for (const auto& [entry, runs] : takenOut)
            printRuns(entry, runs.ms);
    }
    std::printf("Start-up and memory against the plain input window; a reading and an Open against an\n"
                "empty window of the result window's size\n");
    std::vector<Row> rows{
        {"start-up to input window mapped", halcyraStart, plainStart, "ms", 1.05},
        {"peak resident memory", halcyraPeak, plainPeak, "MiB", 1.05},
        {"reading: proceed click to result shown", rest(reading), rest(empty), "ms", 3.0},
        {"Open of a saved reading to result shown", rest(open), rest(empty), "ms", 3.0},
        // For reference: a user's very first start, which also writes the settings entry; Halcyra and
        // the plain input window against the simpler windows, the one with one label and the empty one,
        // which shows no text at all.
        {"start-up, first start", median(firstStartSamples.startMs), plainStart, "ms", 0},
        {"peak memory, first start", median(firstStartSamples.peakMiB), plainPeak, "MiB", 0},
        {"start-up against the one-label window", halcyraStart, oneLabelStart, "ms", 0},
        {"peak memory against the one-label window", halcyraPeak, oneLabelPeak, "MiB", 0},
        {"start-up against the empty window", halcyraStart, bareStart, "ms", 0},
        {"peak memory against the empty window", halcyraPeak, barePeak, "MiB", 0},
        {"start-up, plain input against one label", plainStart, oneLabelStart, "ms", 0},
        {"peak memory, plain input against one label", plainPeak, oneLabelPeak, "MiB", 0},
        {"start-up, one label against empty", oneLabelStart, bareStart, "ms", 0},
        {"peak memory, one label against empty", oneLabelPeak, barePeak, "MiB", 0},
        {"reading, first run", reading.ms.front(), empty.ms.front(), "ms", 0},
        {"Open, first run", open.ms.front(), empty.ms.front(), "ms", 0},
    };
    // Each way of taking a reading out against showing the empty window: print, PDF and picture each
    // at most ten times, the copy for reference.
    for (const auto& [entry, runs] : takenOut)
        rows.push_back({std::string("File menu: ") + entry + " of a reading", rest(runs), rest(empty), "ms",
                        std::string_view(entry) == "copy" ? 0 : 10.0});
    const bool met = printTable(rows);
    std::printf("\nLoad average before %s, after %s (1, 5 and 15 minutes)\n", loadBefore.c_str(),
                loadAverage().c_str());
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const Options options = parseOptions(argc, argv);
    // A child that dies early must not take the benchmark with it through a broken pipe.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return benchmark(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "halcyra_bench: %s\n", error.what());
        return 2;
    }
}
