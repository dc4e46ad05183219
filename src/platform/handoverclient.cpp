#include "handoverclient.h"

#include "platform/handovermessage.h"

#include <QLocalSocket>
#include <QThread>

namespace {

constexpr int PauseBetweenTriesMs = 100;

int remainingMs(const QDeadlineTimer& deadline)
{
    return static_cast<int>(deadline.remainingTime());
}

bool sendOnce(const QString& socketPath, const QByteArray& message, const QDeadlineTimer& deadline)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(remainingMs(deadline)))
        return false;
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return false;
    }
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(remainingMs(deadline)))
        return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == HandOverMessage::Accepted;
}

} // namespace

bool handOverToListener(const QString& socketPath, const QString& absolutePath, QDeadlineTimer deadline)
{
    const QByteArray message = HandOverMessage::encode(absolutePath);
    if (message.isEmpty())
        return false;
    // The copy that runs starts listening only once its first window is up, and turns clients away while
    // others hold all its places, so a try that finds nobody, or no place, is worth repeating.
    for (;;) {
        if (sendOnce(socketPath, message, deadline))
            return true;
        if (deadline.remainingTime() < PauseBetweenTriesMs)
            return false;
        QThread::msleep(PauseBetweenTriesMs);
    }
}
