#pragma once

#include <functional>
#include <QObject>
#include <QWidget>
#include <typeindex>
#include <utility>
#include <vector>

class Program;

// The program-wide window instances. Referring to a window class that is not loaded builds a fresh
// window and runs its Form_Load, without showing it. Unloading runs the window's Form_Unload and
// destroys it, so the next reference starts again from the window's initial contents. The close box
// of every registered window unloads it. Windows are kept in the order they were loaded.
class FormRegistry : public QObject
{
    Q_OBJECT

public:
    explicit FormRegistry(Program& program);
    ~FormRegistry() override;

    // The loaded instance of Form, loading it first when needed.
    template <class Form>
    Form* form();

    // The loaded instance of Form, or nullptr; never loads.
    template <class Form>
    Form* loaded() const
    {
        const auto entry = findType(typeid(Form));
        return entry == m_entries.end() ? nullptr : static_cast<Form*>(entry->window);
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
        std::function<void()> unloadHandler;
        bool unloading = false;
    };
    using Entries = std::vector<Entry>;

    Entries::const_iterator findType(std::type_index type) const;
    Entries::iterator findWindow(const QObject* window);
    void add(std::type_index type, QWidget* window, std::function<void()> unloadHandler);

    Program& m_program;
    Entries m_entries;
};

template <class Form>
Form* FormRegistry::form()
{
    if (Form* existing = loaded<Form>())
        return existing;
    auto* window = new Form(m_program);
    std::function<void()> unloadHandler = [] {};
    if constexpr (requires { window->Form_Unload(); })
        unloadHandler = [window] { window->Form_Unload(); };
    add(typeid(Form), window, std::move(unloadHandler));
    emit formLoaded(window);
    if constexpr (requires { window->Form_Load(); })
        window->Form_Load();
    return window;
}
