#include "handoverclient.h"

#include "platform/handovermessage.h"
#include "platform/unixsocket.h"

#include <cerrno>
#include <poll.h>
#include <QThread>
#include <sys/socket.h>

namespace {

constexpr int PauseBetweenTriesMs = 100;

// Waits until the socket is ready for the events, or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd watched = {fd, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

enum class Outcome
{
    NotReached, // nobody listening, or no answer in time
    Refused,    // the listener ended the connection without taking the message
    Accepted
};

Outcome sendOnce(const sockaddr_un& address, const QByteArray& message, const QDeadlineTimer& deadline)
{
    const UniqueFd socket = newUnixStreamSocket();
    if (!socket.isValid() ||
        ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return Outcome::NotReached;

    for (qsizetype sent = 0; sent < message.size();) {
        const ssize_t size =
            ::send(socket.get(), message.constData() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (size > 0)
            sent += size;
        else if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(socket.get(), POLLOUT, deadline))
                return Outcome::NotReached;
        } else if (size == 0 || errno != EINTR) {
            return Outcome::Refused;
        }
    }

    char answer = 0;
    for (;;) {
        if (!waitFor(socket.get(), POLLIN, deadline))
            return Outcome::NotReached;
        const ssize_t size = ::recv(socket.get(), &answer, 1, 0);
        if (size == 1)
            return answer == HandOverMessage::Accepted ? Outcome::Accepted : Outcome::Refused;
        if (size == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            return Outcome::Refused;
    }
}

} // namespace

bool handOverToListener(const QString& socketPath, const FilePath& absolutePath, QDeadlineTimer deadline,
                        const QByteArray& activationToken)
{
    QByteArray message = HandOverMessage::encode(absolutePath, activationToken);
    const auto address = unixSocketAddress(socketPath);
    if (message.isEmpty() || !address)
        return false;
    // The copy that runs starts listening only once its first window is up, and turns clients away while
    // others hold all its places, so a try that finds nobody, or no place, is worth repeating.
    for (;;) {
        const Outcome outcome = sendOnce(*address, message, deadline);
        if (outcome == Outcome::Accepted)
            return true;
        // A copy from before the token refuses the message that carries one. The reading matters more
        // than the window coming forward, so the next tries send it as that copy knows it.
        if (outcome == Outcome::Refused)
            message = HandOverMessage::encode(absolutePath);
        if (deadline.remainingTime() < PauseBetweenTriesMs)
            return false;
        QThread::msleep(PauseBetweenTriesMs);
    }
}
