#pragma once

// Instruction counts under valgrind's callgrind, which unlike wall-clock time do not move with the
// machine's load: each case is cut by callgrind's command-line options at the edges of what it measures,
// so that the programs need no valgrind header to build.

#include "startfolders.h"
#include "xdisplay.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct InProcessCounts
{
    std::vector<double> instructions; // one a run, in order
    int width = 0;
    int height = 0;
};

class InstructionCounter
{
public:
    // Profiles are copied into `keepIn` when it is not empty, for callgrind_annotate.
    InstructionCounter(const std::string& display, RootWatcher& watcher, Scratch scratch,
                       std::filesystem::path keepIn);

    // Ends the benchmark with a message when valgrind cannot be run.
    static void requireValgrind();

    // The instructions a start executes from its first one, in the dynamic loader, to its first frame:
    // the first flush of a window's painted contents to the screen. By then it must have mapped a
    // window of the given size, so that the frame is known to be that window's.
    double startUp(const std::string& name, const std::vector<std::string>& argv, Settings settings,
                   int width, int height);

    // The instructions of each run's measured part in halcyra_inprocess.
    InProcessCounts inProcess(const std::string& program, const std::vector<std::string>& args);

private:
    void keep(const std::filesystem::path& profile, const std::string& name);

    std::string m_display;
    RootWatcher& m_watcher;
    Scratch m_scratch;
    std::filesystem::path m_keepIn;
    std::map<std::string, int> m_kept;
};

} // namespace bench
