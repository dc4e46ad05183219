#pragma once

#include "signreadings.h"
#include "windowhelpers.h"
#include "windows/frmhalcyraresult.h"

#include <memory>
#include <QDialog>
#include <QTest>
#include <type_traits>
#include <vector>

// Windows on their own, each built as the program builds it but with no program around it: what a window
// asks for is left in its signals, for a test to read.
struct WindowFixture : WindowHelpers
{
    ~WindowFixture()
    {
        m_windows.clear();
        processDeletes();
    }

    // Builds a window; it is not shown. The fixture keeps it until its own end.
    template <class Window>
    Window* load()
    {
        auto* window = new Window;
        m_windows.emplace_back(window);
        return window;
    }

    // Puts a window on the screen as the program does, a dialog window-modal, and waits until it is
    // there.
    template <class Window>
    Window* show(Window* window)
    {
        if constexpr (std::is_base_of_v<QDialog, Window>)
            window->open();
        else
            window->show();
        return QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

    template <class Window>
    Window* show()
    {
        return show(load<Window>());
    }

    // Builds and shows the window whose class has that name, one of Windows; null for any other name.
    template <class... Windows>
    QWidget* showNamed(const QString& name)
    {
        QWidget* shown = nullptr;
        ((name == QLatin1String(Windows::staticMetaObject.className()) && (shown = show<Windows>())) || ...);
        return shown;
    }

    // A result window on the screen with the reading of that sign.
    frmHalcyraResult* showReading(const QString& signName)
    {
        auto* result = load<frmHalcyraResult>();
        result->setReading(*readingOf(signName));
        return show(result);
    }

private:
    std::vector<std::unique_ptr<QWidget>> m_windows;
};
