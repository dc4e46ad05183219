#pragma once

// Starting the programs that the benchmark measures, and reading what they print, with only system
// calls between the fork and the exec.

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

struct Failure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

struct Spawn
{
    std::vector<std::string> argv;
    std::vector<std::string> environment{}; // NAME=value entries that replace the inherited ones
    int stdoutFd = -1;                      // -1: /dev/null
    int extraFd = -1;                       // kept open in the child, at the same number
    int stderrFd = -1;                      // -1: /dev/null
};

pid_t spawn(const Spawn& what);

// Ends the child and waits for it; its resource use goes into `usage` when given.
void endChild(pid_t pid, rusage* usage = nullptr);

// Waits for a child to end by itself; gives its wait status.
int waitForChild(pid_t pid);

struct Pipe
{
    int read = -1;
    int write = -1;

    Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe();
    void closeWrite();
};

// Lines from a pipe, waiting at most until a deadline for each.
class LineReader
{
public:
    explicit LineReader(int fd)
        : m_fd(fd)
    {}

    // Nothing when the deadline passes first or the pipe has ended; atEnd() tells which.
    std::optional<std::string> next(Clock::time_point deadline);
    bool atEnd() const { return m_atEnd && m_buffer.find('\n') == std::string::npos; }

private:
    int m_fd;
    std::string m_buffer;
    bool m_atEnd = false;
};

// The last few thousand characters of a log file, for a message about what went wrong.
std::string tailOf(const std::string& path);

} // namespace bench
