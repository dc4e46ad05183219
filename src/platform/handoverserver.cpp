#include "handoverserver.h"

#include "platform/handovermessage.h"

#include <memory>
#include <QLocalSocket>
#include <QTimer>

HandOverServer::HandOverServer(Receiver receiver, QObject* parent)
    : QObject(parent)
    , m_receiver(std::move(receiver))
{
    connect(&m_server, &QLocalServer::newConnection, this, &HandOverServer::acceptClients);
}

bool HandOverServer::listen(const QString& socketPath)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketPath);
    return m_server.listen(socketPath);
}

void HandOverServer::acceptClients()
{
    while (QLocalSocket* client = m_server.nextPendingConnection()) {
        // Clients that hold their connections open cannot pile up; a real hand-over takes milliseconds,
        // so a later one finds a free place again at once.
        if (m_clients >= MaxClients) {
            client->abort();
            client->deleteLater();
            continue;
        }
        serve(client);
    }
}

void HandOverServer::serve(QLocalSocket* client)
{
    using HandOverMessage::Reading;

    ++m_clients;
    connect(client, &QObject::destroyed, this, [this] { --m_clients; });
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    // The socket reads no more from the system than a message can hold, whatever the client sends.
    client->setReadBufferSize(HandOverMessage::LongestMessage + 1);

    auto* deadline = new QTimer(client);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, client, [client] {
        client->abort();
        client->deleteLater();
    });
    deadline->start(ClientTime);

    auto received = std::make_shared<QByteArray>();
    connect(client, &QLocalSocket::readyRead, this, [this, client, received] {
        received->append(client->read(HandOverMessage::LongestMessage + 1 - received->size()));
        const Reading reading = HandOverMessage::decode(*received);
        if (reading.status == Reading::Status::Incomplete)
            return;
        // One message a connection: whatever comes after it is not read.
        disconnect(client, &QLocalSocket::readyRead, this, nullptr);
        if (reading.status == Reading::Status::Invalid) {
            client->abort();
            client->deleteLater();
            return;
        }
        client->putChar(HandOverMessage::Accepted);
        client->disconnectFromServer();
        m_receiver(reading.path);
    });
}
