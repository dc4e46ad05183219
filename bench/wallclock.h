#pragma once

// The wall-clock measurements: a program's start to its window mapped, with its peak resident memory,
// and the in-process runs of halcyra_inprocess.

#include "startfolders.h"
#include "xdisplay.h"

#include <optional>
#include <string>
#include <vector>

namespace bench {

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
    Starter(const std::string& display, RootWatcher& watcher, Scratch scratch, Clock::duration settle);

    // Nothing when the program's window was not seen mapped within `timeout`.
    std::optional<StartSample> start(const std::vector<std::string>& argv, Settings settings = {},
                                     Clock::duration timeout = std::chrono::seconds(30));

private:
    std::string m_display;
    RootWatcher& m_watcher;
    Scratch m_scratch;
    Clock::duration m_settle;
};

struct InProcessRuns
{
    std::vector<double> ms;
    int width = 0;
    int height = 0;
    pid_t pid = -1; // the process that ran them, after which what it left behind is named
};

// Runs halcyra_inprocess with the given arguments, under `wrapper` (a command and its options that run
// the program given after them) when there is one, and gives the times it printed.
InProcessRuns runInProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::string& display, const Scratch& scratch,
                           const std::vector<std::string>& wrapper = {});

} // namespace bench
