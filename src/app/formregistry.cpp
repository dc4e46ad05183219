#include "formregistry.h"

#include <algorithm>
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>

FormRegistry::~FormRegistry()
{
    // Only at program end; the unload handlers have had their turn through unloadAll(). A window takes
    // the windows it parents (the about window) along when it is deleted, so each round deletes one that
    // is still there, and every destroyed window has removed its own entry.
    while (!m_entries.empty())
        delete m_entries.back().window;
}

void FormRegistry::add(std::type_index type, QWidget* window, FormHooks* hooks)
{
    m_entries.push_back({type, window, hooks});
    window->installEventFilter(this);
    // Escape and the dialog's own buttons finish a dialog, which then only hides.
    if (auto* dialog = qobject_cast<QDialog*>(window))
        connect(dialog, &QDialog::finished, this, [this, dialog] { unload(dialog); });
    connect(window, &QObject::destroyed, this, [this](QObject* gone) {
        const auto entry = findWindow(gone);
        if (entry != m_entries.end())
            m_entries.erase(entry);
    });
}

FormRegistry::Entries::const_iterator FormRegistry::findType(std::type_index type) const
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [type](const Entry& entry) { return entry.type == type; });
}

FormRegistry::Entries::iterator FormRegistry::findWindow(const QObject* window)
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [window](const Entry& entry) { return entry.window == window; });
}

void FormRegistry::unload(QWidget* window)
{
    auto entry = findWindow(window);
    // A window's own unload handler may start an unload of every window; it is not unloaded twice.
    if (entry == m_entries.end() || entry->unloading)
        return;
    entry->unloading = true;
    // The hook may load or unload other windows, which moves the entries around.
    FormHooks* const hooks = entry->hooks;
    const QPointer<QWidget> alive(window);
    hooks->Form_Unload();

    if (alive) {
        entry = findWindow(window);
        if (entry != m_entries.end())
            m_entries.erase(entry);
        window->removeEventFilter(this);
        window->hide();
        // Deferred, because the unload is often asked for from one of the window's own event handlers.
        window->deleteLater();
    }
    if (m_entries.empty())
        emit allUnloaded();
}

void FormRegistry::unloadAll()
{
    for (;;) {
        const auto next = std::find_if(m_entries.begin(), m_entries.end(),
                                       [](const Entry& entry) { return !entry.unloading; });
        if (next == m_entries.end())
            return;
        unload(next->window);
    }
}

QList<QWidget*> FormRegistry::loadedWindows() const
{
    QList<QWidget*> windows;
    for (const Entry& entry : m_entries)
        windows.append(entry.window);
    return windows;
}

bool FormRegistry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && findWindow(watched) != m_entries.end()) {
        event->accept();
        unload(static_cast<QWidget*>(watched));
        return true;
    }
    return QObject::eventFilter(watched, event);
}
