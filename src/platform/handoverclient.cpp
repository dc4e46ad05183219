#include "handoverclient.h"

#include "platform/handovermessage.h"

#include <QLocalSocket>
#include <QThread>

namespace {

int remainingMs(const QDeadlineTimer& deadline)
{
    return static_cast<int>(deadline.remainingTime());
}

} // namespace

bool handOverToListener(const QString& socketPath, const QString& absolutePath, QDeadlineTimer deadline)
{
    const QByteArray message = HandOverMessage::encode(absolutePath);
    if (message.isEmpty())
        return false;

    QLocalSocket socket;
    // The copy that runs starts listening only once its first window is up, so a start right after it
    // may find nobody listening yet.
    for (;;) {
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(remainingMs(deadline)))
            break;
        if (deadline.remainingTime() < 100)
            return false;
        QThread::msleep(100);
    }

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
