#include "instructioncount.h"

#include "wallclock.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

using namespace std::chrono_literals;

// Qt's widgets hand a painted window to the platform here; the first call is a window's first frame,
// and every Qt Widgets program makes it, so that Halcyra and its baselines are cut at the same point.
const char* const FirstFrame = "QBackingStore::flush(*";
// halcyra_inprocess's measured part of a run lies between these two functions.
const char* const RunStart = "*::measuredPart(*";
const char* const RunEnd = "*::measuredWork(*";

constexpr auto UnderValgrindTimeout = 300s;

struct Profile
{
    double instructions = -1;
    std::string trigger; // the option that wrote it, or the program's end
};

Profile readProfile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    Profile profile;
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("desc: Trigger: "))
            profile.trigger = line.substr(15);
        else if (line.starts_with("summary: ") || line.starts_with("totals: "))
            profile.instructions = std::stod(line.substr(line.find(' ') + 1));
        if (profile.instructions >= 0 && !profile.trigger.empty())
            break;
    }
    if (profile.instructions < 0)
        throw Failure("no instruction count in " + file.string());
    return profile;
}

std::string profileFile(const std::filesystem::path& folder)
{
    return "--callgrind-out-file=" + (folder / "callgrind.out.%p").string();
}

// The profiles that callgrind's options wrote for one process, in the order they were written; the one
// written when it ended has no number and is left out.
std::vector<std::filesystem::path> dumpsOf(const std::filesystem::path& folder, pid_t pid)
{
    const std::string prefix = "callgrind.out." + std::to_string(pid) + ".";
    std::vector<std::pair<int, std::filesystem::path>> numbered;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix))
            numbered.emplace_back(std::stoi(name.substr(prefix.size())), entry.path());
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::filesystem::path> files;
    for (const auto& [number, file] : numbered)
        files.push_back(file);
    return files;
}

int openLog(const std::filesystem::path& file)
{
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw Failure("cannot write " + file.string());
    return fd;
}

} // namespace

InstructionCounter::InstructionCounter(const std::string& display, RootWatcher& watcher, Scratch scratch,
                                       std::filesystem::path keepIn)
    : m_display(display)
    , m_watcher(watcher)
    , m_scratch(std::move(scratch))
    , m_keepIn(std::move(keepIn))
{
    if (!m_keepIn.empty())
        std::filesystem::create_directories(m_keepIn);
}

void InstructionCounter::requireValgrind()
{
    const int status = waitForChild(spawn({{"valgrind", "--version"}}));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Failure("valgrind cannot be run (apt-get install valgrind)");
}

double InstructionCounter::startUp(const std::string& name, const std::vector<std::string>& argv,
                                   Settings settings, int width, int height)
{
    const FreshFolders folders(m_scratch, settings);
    const TemporaryFolder out(m_scratch.disk, "callgrind");
    std::vector<std::string> command{"valgrind", "--tool=callgrind", profileFile(out.path()),
                                     std::string("--dump-before=") + FirstFrame};
    command.insert(command.end(), argv.begin(), argv.end());
    const auto log = out.path() / "valgrind.log";
    Spawn what{command, folders.environment(m_display)};
    what.stderrFd = openLog(log);
    const pid_t pid = spawn(what);
    close(what.stderrFd);

    bool mappedTheWindow = false;
    const auto watch = [&](Clock::time_point until) {
        const auto event = m_watcher.next(until);
        if (event && event->kind == WindowEvent::Mapped && event->width == width && event->height == height)
            mappedTheWindow = true;
    };
    const auto firstFrame = out.path() / ("callgrind.out." + std::to_string(pid) + ".1");
    const auto deadline = Clock::now() + UnderValgrindTimeout;
    while (!std::filesystem::exists(firstFrame)) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            throw Failure(name + " ended under valgrind before its first frame:\n" + tailOf(log));
        if (Clock::now() > deadline) {
            endChild(pid);
            throw Failure(name + " showed no frame under valgrind in the time allowed");
        }
        watch(Clock::now() + 100ms);
    }
    // The window is mapped before it is painted, but the map's event may still be on its way here.
    const auto grace = Clock::now() + 10s;
    while (!mappedTheWindow && Clock::now() < grace)
        watch(std::min(grace, Clock::now() + 100ms));
    endChild(pid);
    m_watcher.drainUntilQuiet();
    if (!mappedTheWindow)
        throw Failure(name + "'s first frame came before a window of " + std::to_string(width) + "x" +
                      std::to_string(height) + " was mapped");
    keep(firstFrame, name);
    return readProfile(firstFrame).instructions;
}

InProcessCounts InstructionCounter::inProcess(const std::string& program,
                                              const std::vector<std::string>& args)
{
    const TemporaryFolder out(m_scratch.disk, "callgrind");
    const InProcessRuns runs =
        runInProcess(program, args, m_display, m_scratch,
                     {"valgrind", "--tool=callgrind", profileFile(out.path()),
                      std::string("--dump-before=") + RunStart, std::string("--dump-after=") + RunEnd});
    m_watcher.drainUntilQuiet();
    InProcessCounts counts{{}, runs.width, runs.height};
    // Each run's profile follows one of what came before it.
    for (const auto& file : dumpsOf(out.path(), runs.pid)) {
        const Profile profile = readProfile(file);
        if (!profile.trigger.starts_with("--dump-after="))
            continue;
        keep(file, args.front());
        counts.instructions.push_back(profile.instructions);
    }
    if (counts.instructions.size() != runs.ms.size())
        throw Failure("callgrind wrote " + std::to_string(counts.instructions.size()) + " profiles for " +
                      std::to_string(runs.ms.size()) + " runs of halcyra_inprocess " + args.front());
    return counts;
}

void InstructionCounter::keep(const std::filesystem::path& profile, const std::string& name)
{
    if (m_keepIn.empty())
        return;
    const int number = ++m_kept[name];
    std::filesystem::copy_file(profile, m_keepIn / ("callgrind.out." + name + "." + std::to_string(number)),
                               std::filesystem::copy_options::overwrite_existing);
}

} // namespace bench
