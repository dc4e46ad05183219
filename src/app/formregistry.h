#pragma once

#include "widgets/formhooks.h"

#include <functional>
#include <map>
#include <QObject>
#include <QWidget>
#include <type_traits>
#include <typeindex>
#include <vector>

// A program window: a widget with the load and unload hooks that the registry runs. (Qt 6.4's moc cannot
// read a concept, so the registry's templates state it as static assertions.)
template <class Window>
inline constexpr bool IsForm = std::is_base_of_v<QWidget, Window>&& std::is_base_of_v<FormHooks, Window>;

// The program-wide window instances. Referring to a window class that is not loaded builds a fresh
// window and runs its Form_Load, without showing it. Unloading runs the window's Form_Unload and
// destroys it, so the next reference starts again from the window's initial contents. The close box
// of every registered window unloads it, and so does a dialog's finishing. Windows are kept in the
// order they were loaded. The registry builds each window with the factory the program gives it for
// that class, which also connects the window's requests.
class FormRegistry : public QObject
{
    Q_OBJECT

public:
    FormRegistry() = default;
    ~FormRegistry() override;

    template <class Window>
    void setFactory(std::function<Window*()> build)
    {
        static_assert(IsForm<Window>, "a window derives from QWidget and FormHooks");
        m_factories[typeid(Window)] = std::move(build);
    }

    // The loaded instance of Window, loading it first when needed.
    template <class Window>
    Window* form();

    // The loaded instance of Window, or nullptr; never loads.
    template <class Window>
    Window* loaded() const
    {
        static_assert(IsForm<Window>, "a window derives from QWidget and FormHooks");
        const auto entry = findType(typeid(Window));
        return entry == m_entries.end() ? nullptr : static_cast<Window*>(entry->window);
    }

    void unload(QWidget* window);
    // Unloads every loaded window in load order, including any that an unload handler loads on the way.
    void unloadAll();

    QList<QWidget*> loadedWindows() const;

signals:
    // A window has been built, just before its Form_Load runs; the program wires its signals here.
    void formLoaded(QWidget* window);
    // The last loaded window has been unloaded: nothing is left for the program to show.
    void allUnloaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry
    {
        std::type_index type;
        QWidget* window;
        FormHooks* hooks;
        bool unloading = false;
    };
    using Entries = std::vector<Entry>;

    Entries::const_iterator findType(std::type_index type) const;
    Entries::iterator findWindow(const QObject* window);
    void add(std::type_index type, QWidget* window, FormHooks* hooks);

    std::map<std::type_index, std::function<QWidget*()>> m_factories;
    Entries m_entries;
};

template <class Window>
Window* FormRegistry::form()
{
    if (Window* existing = loaded<Window>())
        return existing;
    const auto factory = m_factories.find(typeid(Window));
    Q_ASSERT_X(factory != m_factories.end(), "FormRegistry::form", "no factory for this window");
    auto* window = static_cast<Window*>(factory->second());
    add(typeid(Window), window, window);
    emit formLoaded(window);
    window->Form_Load();
    return window;
}
