#include "handedoverreading.h"

#include <QApplication>
#include <QThread>

namespace {

constexpr auto LookAgainAfter = std::chrono::milliseconds(100);

// A modal box or dialog is open, or a handler runs a nested event loop and goes on when it ends.
bool busy()
{
    return QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() > 1;
}

} // namespace

HandedOverReading::HandedOverReading(std::function<void(const FilePath& path)> show)
    : m_show(std::move(show))
{
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, &HandedOverReading::showWhenFree);
}

void HandedOverReading::receive(const FilePath& path)
{
    m_path = path;
    // Never from inside the code that received it: that is the socket's, not a window's.
    if (!m_wait.isActive())
        m_wait.start(0);
}

void HandedOverReading::showWhenFree()
{
    if (busy()) {
        m_wait.start(LookAgainAfter);
        return;
    }
    m_show(std::exchange(m_path, FilePath()));
}
