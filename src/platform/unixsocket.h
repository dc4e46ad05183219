#pragma once

#include <optional>
#include <QString>
#include <sys/un.h>
#include <utility>

// The few pieces of a local (Unix domain) stream socket that both ends of the hand-over use. They are
// written against the system directly: Qt's local sockets live in Qt Network, which on Debian brings
// nine libraries along (Kerberos, libproxy and theirs) that every start would have to load.

// Owns a file descriptor and closes it.
class UniqueFd
{
public:
    explicit UniqueFd(int fd = -1)
        : m_fd(fd)
    {}
    UniqueFd(UniqueFd&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Nothing when the path does not fit a socket address.
std::optional<sockaddr_un> unixSocketAddress(const QString& path);

// A stream socket that never blocks and is not inherited by programs this one starts.
UniqueFd newUnixStreamSocket();
