#include "childprocess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

using namespace std::chrono_literals;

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

} // namespace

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

void endChild(pid_t pid, rusage* usage)
{
    kill(pid, SIGTERM);
    int status = 0;
    rusage ignored{};
    while (wait4(pid, &status, 0, usage ? usage : &ignored) < 0 && errno == EINTR) {
    }
}

int waitForChild(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

Pipe::Pipe()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw Failure("pipe failed");
    read = fds[0];
    write = fds[1];
}

Pipe::~Pipe()
{
    closeWrite();
    if (read >= 0)
        close(read);
}

void Pipe::closeWrite()
{
    if (write >= 0)
        close(write);
    write = -1;
}

std::optional<std::string> LineReader::next(Clock::time_point deadline)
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

std::string tailOf(const std::string& path)
{
    std::ifstream log(path);
    std::string said((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    if (said.size() > 4000)
        said = "..." + said.substr(said.size() - 4000);
    return said;
}

} // namespace bench
