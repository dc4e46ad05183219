#include "handoverserver.h"

#include "platform/handovermessage.h"

#include <cerrno>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int Backlog = 8;
constexpr auto PauseAfterAcceptFailure = std::chrono::seconds(1);

bool isSameUser(int connection)
{
    ucred peer = {};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

} // namespace

// One connection: what it has sent so far, and the time it has left to finish its message.
class HandOverServer::Client : public QObject
{
public:
    Client(UniqueFd connection, QObject* parent)
        : QObject(parent)
        , fd(std::move(connection))
        , readable(fd.get(), QSocketNotifier::Read, this)
    {
        deadline.setSingleShot(true);
    }
    ~Client() override { readable.setEnabled(false); }

    UniqueFd fd;
    QSocketNotifier readable;
    QTimer deadline;
    QByteArray received;
    bool dropped = false;
};

HandOverServer::HandOverServer(Receiver receiver, QObject* parent)
    : QObject(parent)
    , m_receiver(std::move(receiver))
{}

HandOverServer::~HandOverServer()
{
    // The notifier goes before the socket it watches is closed.
    delete m_accepting;
    if (m_listener.isValid())
        ::unlink(m_socketName.constData());
}

bool HandOverServer::listen(const QString& socketPath)
{
    const auto address = unixSocketAddress(socketPath);
    UniqueFd listener = newUnixStreamSocket();
    if (!address || !listener.isValid())
        return false;
    m_socketName = QFile::encodeName(socketPath);
    ::unlink(m_socketName.constData());
    // Nobody can connect before listen(), so the socket is made this user's alone in between.
    if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return false;
    if (::chmod(m_socketName.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(listener.get(), Backlog) != 0) {
        ::unlink(m_socketName.constData());
        return false;
    }
    m_listener = std::move(listener);
    m_accepting = new QSocketNotifier(m_listener.get(), QSocketNotifier::Read, this);
    connect(m_accepting, &QSocketNotifier::activated, this, &HandOverServer::acceptClients);
    return true;
}

void HandOverServer::acceptClients()
{
    for (;;) {
        UniqueFd connection(::accept4(m_listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!connection.isValid()) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            // Out of descriptors, say: the waiting connection stays, and would wake this up again at once.
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                m_accepting->setEnabled(false);
                QTimer::singleShot(PauseAfterAcceptFailure, m_accepting,
                                   [this] { m_accepting->setEnabled(true); });
            }
            return;
        }
        // Clients that hold their connections open cannot pile up; a real hand-over takes milliseconds,
        // so a later one finds a free place again at once.
        if (m_clients < MaxClients && isSameUser(connection.get()))
            serve(std::move(connection));
    }
}

void HandOverServer::serve(UniqueFd connection)
{
    ++m_clients;
    auto* client = new Client(std::move(connection), this);
    connect(&client->readable, &QSocketNotifier::activated, client, [this, client] { readFrom(client); });
    connect(&client->deadline, &QTimer::timeout, client, [this, client] { drop(client); });
    client->deadline.start(ClientTime);
}

void HandOverServer::readFrom(Client* client)
{
    using HandOverMessage::Reading;

    // Never more than a message can hold, whatever the client sends.
    bool ended = false;
    while (!ended && client->received.size() <= HandOverMessage::LongestMessage) {
        char buffer[1024];
        const qsizetype room = HandOverMessage::LongestMessage + 1 - client->received.size();
        const ssize_t size = ::recv(client->fd.get(), buffer, std::min<qsizetype>(sizeof buffer, room), 0);
        if (size > 0)
            client->received.append(buffer, size);
        else if (size < 0 && errno == EINTR)
            continue;
        else if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        else
            ended = true; // closed by the client, or broken
    }

    const Reading reading = HandOverMessage::decode(client->received);
    if (reading.status == Reading::Status::Incomplete && !ended)
        return;
    if (reading.status == Reading::Status::Complete) {
        const char accepted = HandOverMessage::Accepted;
        ::send(client->fd.get(), &accepted, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    drop(client);
    if (reading.status == Reading::Status::Complete)
        m_receiver(reading.path, reading.activationToken);
}

void HandOverServer::drop(Client* client)
{
    if (std::exchange(client->dropped, true))
        return;
    --m_clients;
    client->readable.setEnabled(false);
    client->deadline.stop();
    // Deferred, as this may run inside the client's own notifier.
    client->deleteLater();
}
