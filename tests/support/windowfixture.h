#pragma once

#include "fakedesktop.h"
#include "platform/links.h"
#include "signs/currentreading.h"
#include "signs/modhalcyra.h"
#include "signs/resultpages.h"
#include "windowhelpers.h"
#include "windows/frmhalcyraresult.h"

#include <memory>
#include <QDialog>
#include <QTest>
#include <type_traits>
#include <vector>

// Windows on a fake desktop, each built from the services the program would give it but with no
// program around it: what a window asks of the program is left in its signals, for a test to read.
struct WindowFixture : WindowHelpers
{
    FakeDesktop desktop;
    modHelp help{desktop};
    // What the result window saves, prints and exports.
    CurrentReading reading;

    ~WindowFixture()
    {
        m_windows.clear();
        processDeletes();
    }

    // Builds a window and runs its Form_Load, as loading it does in the program; it is not shown. The
    // fixture keeps it until its own end.
    template <class Window>
    Window* load()
    {
        Window* window = nullptr;
        if constexpr (std::is_constructible_v<Window, Desktop&, const modHelp&, const CurrentReading&>)
            window = new Window(desktop, help, reading);
        else if constexpr (std::is_constructible_v<Window, Desktop&, const modHelp&>)
            window = new Window(desktop, help);
        else
            window = new Window(help);
        m_windows.emplace_back(window);
        window->Form_Load();
        return window;
    }

    // Puts a loaded window on the screen as the program does, a dialog window-modal, and waits until it
    // is there.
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

    // Loads and shows the window whose class has that name, one of Windows; null for any other name.
    template <class... Windows>
    QWidget* showNamed(const QString& name)
    {
        QWidget* shown = nullptr;
        ((name == QLatin1String(Windows::staticMetaObject.className()) && (shown = show<Windows>())) || ...);
        return shown;
    }

    // Makes the reading of that sign the current one and writes it into the result window's pages with
    // the two sign operations, as the program does for a reading.
    void writeReading(ResultPages& pages, const QString& sunSignName)
    {
        reading.sunSignName = sunSignName;
        const modHalcyra::PagesAccess access = [&pages]() -> ResultPages& { return pages; };
        modHalcyra::ShowSunSignDetails(sunSignName, access);
        modHalcyra::ShowDesignDetails(sunSignName, access);
    }

    // A result window on the screen with the reading of that sign.
    frmHalcyraResult* showReading(const QString& sunSignName)
    {
        auto* result = load<frmHalcyraResult>();
        writeReading(*result, sunSignName);
        return show(result);
    }

private:
    std::vector<std::unique_ptr<QWidget>> m_windows;
};
