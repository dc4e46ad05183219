#pragma once

#include "platform/filepath.h"
#include "platform/unixsocket.h"

#include <chrono>
#include <functional>
#include <QObject>

class QSocketNotifier;

// The listening side of the hand-over from a later start (see handovermessage.h). It serves a few short
// connections at a time, from this user only, and reports the path and the activation token (empty
// without one) of each well-formed message. A client that sends anything else, more than a message can
// hold, or nothing for too long is dropped. Nothing here waits for a client, so the program's windows
// stay responsive whatever is at the other end.
class HandOverServer : public QObject
{
    Q_OBJECT

public:
    using Receiver = std::function<void(const FilePath& path, const QByteArray& activationToken)>;

    static constexpr int MaxClients = 4;
    static constexpr std::chrono::milliseconds ClientTime{2000};

    explicit HandOverServer(Receiver receiver, QObject* parent = nullptr);
    ~HandOverServer() override;

    // Listens on a socket at the path that only this user can reach. A socket left there by a copy that
    // crashed is replaced, so call this only while holding the single-copy claim.
    bool listen(const QString& socketPath);

private:
    class Client;

    void acceptClients();
    void serve(UniqueFd connection);
    void readFrom(Client* client);
    void drop(Client* client);

    Receiver m_receiver;
    QByteArray m_socketName;
    UniqueFd m_listener;
    QSocketNotifier* m_accepting = nullptr;
    int m_clients = 0;
};
