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
// - in process (halcyra_inprocess): a reading, an Open and each File menu entry that takes a reading
//   out, each against an empty window of the result window's size.
//
// With --instructions it also counts, under valgrind's callgrind, the instructions of every case: each
// start-up from its first instruction to its first frame, and each in-process run's measured part.
// Wall-clock time moves with the machine's load; the counts do not, so in that mode they judge the
// targets and the times are printed beside them.
//
// It prints a table of medians and exits with 1 when a target is missed. This program links no Qt on
// purpose: it forks the programs it measures, and a small parent keeps the pages a child inherits
// before exec out of the child's peak.

#include "figures.h"
#include "instructioncount.h"
#include "startfolders.h"
#include "wallclock.h"
#include "xdisplay.h"

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace bench;
using namespace std::chrono_literals;

// Where the program's own start-up ends and its settling into the event loop begins is a matter of a
// few frames; a second leaves room for both programs to paint and go idle before they are ended.
constexpr auto DefaultSettle = 1000ms;
constexpr int MinimumRuns = 10;
constexpr int DefaultCounts = 3;

// The File menu entries that take a reading out, by halcyra_inprocess's names for them. Each but the
// copy is held to a target.
const char* const TakeOutEntries[] = {"print", "pdf", "picture", "palette", "copy"};

bool heldToTarget(const std::string& entry)
{
    return entry != "copy";
}

struct Options
{
    std::string halcyra = HALCYRA_PROGRAM;
    int runs = 15;
    Clock::duration settle = DefaultSettle;
    bool verbose = false;
    bool instructions = false;
    int counts = DefaultCounts;
    std::filesystem::path keepProfiles;
};

[[noreturn]] void usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s [--runs N (at least %d)] [--settle-ms MS] [--halcyra PROGRAM] [--verbose]\n"
                 "       [--instructions [--counts N (at least 1)] [--keep-profiles FOLDER]]\n",
                 program, MinimumRuns);
    std::exit(2);
}

Options parseOptions(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--runs" && hasValue) {
            options.runs = std::atoi(argv[++i]);
        } else if (arg == "--settle-ms" && hasValue) {
            options.settle = std::chrono::milliseconds(std::atoi(argv[++i]));
        } else if (arg == "--halcyra" && hasValue) {
            options.halcyra = argv[++i];
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--instructions") {
            options.instructions = true;
        } else if (arg == "--counts" && hasValue) {
            options.counts = std::atoi(argv[++i]);
        } else if (arg == "--keep-profiles" && hasValue) {
            options.keepProfiles = std::filesystem::absolute(argv[++i]);
        } else {
            usage(argv[0]);
        }
    }
    if (options.runs < MinimumRuns) {
        std::fprintf(stderr, "%s: --runs must be at least %d\n", argv[0], MinimumRuns);
        std::exit(2);
    }
    if (options.counts < 1 || (!options.instructions && !options.keepProfiles.empty()))
        usage(argv[0]);
    return options;
}

// One program started as a user starts it: what it is, what it starts with, and what was measured.
struct StartCase
{
    std::string name;
    std::vector<std::string> argv;
    Settings settings;
    std::vector<double> startMs{};
    std::vector<double> peakMiB{};
    std::vector<double> instructions{};
};

// One way of running halcyra_inprocess; its first run pays the process's one-time costs.
struct InProcessCase
{
    std::vector<std::string> args;
    InProcessRuns wallClock{};
    InProcessCounts counts{};
};

double afterTheFirst(const std::vector<double>& runs)
{
    return median(std::vector<double>(runs.begin() + 1, runs.end()));
}

double bytes(double mebibytes)
{
    return mebibytes * 1024.0 * 1024.0;
}

// Everything one benchmark measures.
struct Measures
{
    StartCase halcyra;
    StartCase firstStart;
    StartCase plain;
    StartCase oneLabel;
    StartCase bare;
    InProcessCase reading;
    InProcessCase open;
    InProcessCase empty;
    std::vector<InProcessCase> takenOut;

    std::vector<StartCase*> starts() { return {&halcyra, &plain, &firstStart, &oneLabel, &bare}; }
    std::vector<InProcessCase*> inProcess()
    {
        std::vector<InProcessCase*> all{&reading, &open, &empty};
        for (auto& entry : takenOut)
            all.push_back(&entry);
        return all;
    }
};

void timeStartUps(Starter& starter, Measures& measures, int runs, int width, int height)
{
    const auto starts = measures.starts();
    for (int run = 0; run < runs; ++run) {
        // Taking turns at going first spreads any drift in the machine's load over all of them.
        for (size_t turn = 0; turn < starts.size(); ++turn) {
            StartCase& program = *starts[(run + turn) % starts.size()];
            const auto sample = starter.start(program.argv, program.settings);
            if (!sample)
                throw Failure("a window was not seen mapped within the time allowed");
            if (sample->width != width || sample->height != height)
                throw Failure("a start mapped a window of another size than Halcyra's input window");
            program.startMs.push_back(sample->startMs);
            program.peakMiB.push_back(sample->peakMiB);
        }
    }
}

void timeInProcess(Measures& measures, int runs, const std::string& display, const Scratch& scratch,
                   RootWatcher& watcher)
{
    for (InProcessCase* what : measures.inProcess()) {
        if (what == &measures.empty) {
            what->args.push_back(std::to_string(measures.reading.wallClock.width));
            what->args.push_back(std::to_string(measures.reading.wallClock.height));
        }
        what->args.insert(what->args.begin() + 1, std::to_string(runs + 1));
        what->wallClock = runInProcess(HALCYRA_INPROCESS, what->args, display, scratch);
        watcher.drainUntilQuiet();
        if (what->wallClock.ms.size() != static_cast<size_t>(runs + 1))
            throw Failure("halcyra_inprocess " + what->args.front() + " gave fewer runs than asked for");
    }
}

// A name for files: "plain input window" becomes "plain-input-window".
std::string fileName(std::string name)
{
    for (char& c : name)
        c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void countInstructions(InstructionCounter& counter, Measures& measures, int counts, int width, int height)
{
    for (int count = 0; count < counts; ++count) {
        for (StartCase* program : measures.starts()) {
            program->instructions.push_back(counter.startUp("startup-" + fileName(program->name),
                                                            program->argv, program->settings, width, height));
            std::printf(".");
            std::fflush(stdout);
        }
    }
    for (InProcessCase* what : measures.inProcess()) {
        std::vector<std::string> args = what->args;
        args[1] = std::to_string(counts + 1);
        what->counts = counter.inProcess(HALCYRA_INPROCESS, args);
        if (what->counts.instructions.size() != static_cast<size_t>(counts + 1))
            throw Failure("halcyra_inprocess " + args.front() + " gave fewer runs than asked for");
        std::printf(".");
        std::fflush(stdout);
    }
    std::printf("\n");
}

std::vector<Row> wallClockRows(const Measures& m)
{
    const auto start = [](const StartCase& c) { return median(c.startMs); };
    const auto peak = [](const StartCase& c) { return median(c.peakMiB); };
    const auto rest = [](const InProcessCase& c) { return afterTheFirst(c.wallClock.ms); };
    const auto first = [](const InProcessCase& c) { return c.wallClock.ms.front(); };
    std::vector<Row> rows{
        {"start-up to input window mapped", start(m.halcyra), start(m.plain), "ms", 1.05},
        {"peak resident memory", peak(m.halcyra), peak(m.plain), "MiB", 1.05},
        {"reading: proceed click to result shown", rest(m.reading), rest(m.empty), "ms", 3.0},
        {"Open of a saved reading to result shown", rest(m.open), rest(m.empty), "ms", 3.0},
        // For reference: a user's very first start, which also writes the settings entry; Halcyra and
        // the plain input window against the simpler windows, the one with one label and the empty one,
        // which shows no text at all.
        {"start-up, first start", start(m.firstStart), start(m.plain), "ms"},
        {"peak memory, first start", peak(m.firstStart), peak(m.plain), "MiB"},
        {"start-up against the one-label window", start(m.halcyra), start(m.oneLabel), "ms"},
        {"peak memory against the one-label window", peak(m.halcyra), peak(m.oneLabel), "MiB"},
        {"start-up against the empty window", start(m.halcyra), start(m.bare), "ms"},
        {"peak memory against the empty window", peak(m.halcyra), peak(m.bare), "MiB"},
        {"start-up, plain input against one label", start(m.plain), start(m.oneLabel), "ms"},
        {"peak memory, plain input against one label", peak(m.plain), peak(m.oneLabel), "MiB"},
        {"start-up, one label against empty", start(m.oneLabel), start(m.bare), "ms"},
        {"peak memory, one label against empty", peak(m.oneLabel), peak(m.bare), "MiB"},
        {"reading, first run", first(m.reading), first(m.empty), "ms"},
        {"Open, first run", first(m.open), first(m.empty), "ms"},
    };
    // Each way of taking a reading out against showing the empty window.
    for (const InProcessCase& entry : m.takenOut)
        rows.push_back({"File menu: " + entry.args.front() + " of a reading", rest(entry), rest(m.empty),
                        "ms", heldToTarget(entry.args.front()) ? 10.0 : 0});
    return rows;
}

// The same measures in instructions, each beside its ratio in wall-clock time; peak memory, which no
// instruction count tells, in bytes from the same starts.
std::vector<Row> instructionRows(const Measures& m)
{
    const auto count = [](const StartCase& c) { return median(c.instructions); };
    const auto rest = [](const InProcessCase& c) { return afterTheFirst(c.counts.instructions); };
    const auto first = [](const InProcessCase& c) { return c.counts.instructions.front(); };
    const auto startRatio = [](const StartCase& a, const StartCase& b) {
        return median(a.startMs) / median(b.startMs);
    };
    const auto restRatio = [](const InProcessCase& a, const InProcessCase& b) {
        return afterTheFirst(a.wallClock.ms) / afterTheFirst(b.wallClock.ms);
    };
    const auto firstRatio = [](const InProcessCase& a, const InProcessCase& b) {
        return a.wallClock.ms.front() / b.wallClock.ms.front();
    };
    std::vector<Row> rows{
        {"start-up to the input window's first frame", count(m.halcyra), count(m.plain), "Ir", 1.05, 0,
         startRatio(m.halcyra, m.plain)},
        {"peak resident memory", bytes(median(m.halcyra.peakMiB)), bytes(median(m.plain.peakMiB)), "B", 1.05,
         0},
        {"reading: proceed click to result shown", rest(m.reading), rest(m.empty), "Ir", 3.0, 0,
         restRatio(m.reading, m.empty)},
        {"Open of a saved reading to result shown", rest(m.open), rest(m.empty), "Ir", 3.0, 0,
         restRatio(m.open, m.empty)},
    };
    for (const InProcessCase& entry : m.takenOut)
        rows.push_back({"File menu: " + entry.args.front() + " of a reading", rest(entry), rest(m.empty),
                        "Ir", heldToTarget(entry.args.front()) ? 10.0 : 0, 0, restRatio(entry, m.empty)});
    const std::vector<Row> references{
        {"start-up, first start", count(m.firstStart), count(m.plain), "Ir", 0, 0,
         startRatio(m.firstStart, m.plain)},
        {"start-up against the one-label window", count(m.halcyra), count(m.oneLabel), "Ir", 0, 0,
         startRatio(m.halcyra, m.oneLabel)},
        {"start-up against the empty window", count(m.halcyra), count(m.bare), "Ir", 0, 0,
         startRatio(m.halcyra, m.bare)},
        {"start-up, plain input against one label", count(m.plain), count(m.oneLabel), "Ir", 0, 0,
         startRatio(m.plain, m.oneLabel)},
        {"start-up, one label against empty", count(m.oneLabel), count(m.bare), "Ir", 0, 0,
         startRatio(m.oneLabel, m.bare)},
        {"reading, first run", first(m.reading), first(m.empty), "Ir", 0, 0, firstRatio(m.reading, m.empty)},
        {"Open, first run", first(m.open), first(m.empty), "Ir", 0, 0, firstRatio(m.open, m.empty)},
    };
    rows.insert(rows.end(), references.begin(), references.end());
    return rows;
}

void printEveryRun(Measures& m, bool instructions)
{
    std::printf("Every run, in ms and MiB:\n");
    for (const StartCase* program : m.starts()) {
        printRuns("start-up " + program->name, program->startMs);
        printRuns("peak memory " + program->name, program->peakMiB);
    }
    for (const InProcessCase* what : m.inProcess())
        printRuns(what->args.front(), what->wallClock.ms);
    if (!instructions)
        return;
    std::printf("Every count, in instructions:\n");
    for (const StartCase* program : m.starts())
        printRuns("start-up " + program->name, program->instructions, 0);
    for (const InProcessCase* what : m.inProcess())
        printRuns(what->args.front(), what->counts.instructions, 0);
}

int benchmark(const Options& options)
{
    const TemporaryFolder onDisk(std::filesystem::temp_directory_path(), "halcyra-bench");
    std::error_code noMemoryFolder;
    const bool hasMemoryFolder =
        std::filesystem::is_directory("/dev/shm", noMemoryFolder) && access("/dev/shm", W_OK) == 0;
    const TemporaryFolder inMemory(hasMemoryFolder ? "/dev/shm" : onDisk.path(), "halcyra-bench");
    const Scratch scratch{onDisk.path(), inMemory.path()};
    if (options.instructions)
        InstructionCounter::requireValgrind();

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
    const int width = firstStart->width;
    const int height = firstStart->height;
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);

    Measures measures{
        {"Halcyra", {options.halcyra}, {&usualSettings.path(), nullptr}},
        {"Halcyra first start", {options.halcyra}, {}},
        {"plain input window", {HALCYRA_PLAIN_INPUT_WINDOW, w, h}, {}},
        {"one label", {HALCYRA_BARE_WINDOW, w, h, "Personal Details"}, {}},
        {"empty window", {HALCYRA_BARE_WINDOW, w, h}, {}},
        {{"reading"}},
        {{"open"}},
        {{"empty"}},
        {},
    };
    for (const char* entry : TakeOutEntries)
        measures.takenOut.push_back({{entry}});
    for (const StartCase* program : {&measures.plain, &measures.oneLabel, &measures.bare})
        starter.start(program->argv);

    timeStartUps(starter, measures, options.runs, width, height);
    timeInProcess(measures, options.runs, xvfb.display(), scratch, watcher);
    if (options.instructions) {
        std::printf("Counting instructions under callgrind, %d counts of each", options.counts);
        std::fflush(stdout);
        InstructionCounter counter(xvfb.display(), watcher, scratch, options.keepProfiles);
        countInstructions(counter, measures, options.counts, width, height);
    }

    std::printf("Input window %dx%d, result window %dx%d; medians of %d runs, in-process first runs apart\n",
                width, height, measures.reading.wallClock.width, measures.reading.wallClock.height,
                options.runs);
    if (options.verbose)
        printEveryRun(measures, options.instructions);
    std::printf("\nWall-clock time. Start-up and memory against the plain input window; a reading, an Open "
                "and\nthe File menu entries against an empty window of the result window's size%s\n",
                options.instructions ? " (for reference: the\ninstruction counts below judge)" : "");
    bool met = printTable(wallClockRows(measures), {"baseline", !options.instructions});
    if (options.instructions) {
        std::printf("\nInstructions (Ir), medians of %d counts, in-process first runs apart; peak memory in "
                    "bytes\nfrom the wall-clock starts. Each against its floor, with the wall-clock ratio "
                    "beside\n",
                    options.counts);
        met = printTable(instructionRows(measures), {"floor", true, true});
    }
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
