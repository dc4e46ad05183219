#pragma once

#include <chrono>
#include <functional>
#include <QLocalServer>

// The listening side of the hand-over from a later start (see handovermessage.h). It serves a few short
// connections at a time and reports the path of each well-formed message. A client that sends anything
// else, more than a message can hold, or nothing for too long is dropped. Nothing here waits for a
// client, so the program's windows stay responsive whatever is at the other end.
class HandOverServer : public QObject
{
    Q_OBJECT

public:
    using Receiver = std::function<void(const QString& path)>;

    static constexpr int MaxClients = 4;
    static constexpr std::chrono::milliseconds ClientTime{2000};

    explicit HandOverServer(Receiver receiver, QObject* parent = nullptr);

    // Listens on a socket at the path that only this user can reach. A socket left there by a copy that
    // crashed is replaced, so call this only while holding the single-copy claim.
    bool listen(const QString& socketPath);

private:
    void acceptClients();
    void serve(QLocalSocket* client);

    Receiver m_receiver;
    int m_clients = 0;
    // Last, so that the clients it owns go before the count they keep.
    QLocalServer m_server;
};
