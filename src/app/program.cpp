#include "program.h"

#include "app/cobrand.h"
#include "app/frmabout.h"
#include "app/frmexitscreen.h"
#include "app/updatereminder.h"
#include "platform/desktop.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QScopedValueRollback>

Program::Program(Desktop& desktop)
    : m_desktop(desktop)
    , m_help(desktop)
    , m_tellAFriend(desktop)
    , m_forms(*this)
    , m_resultPages([this]() -> ResultPages& { return *m_forms.form<frmHalcyraResult>(); })
{}

bool Program::StartProgram()
{
    if (m_desktop.isAnotherInstanceRunning()) {
        m_desktop.showMessage(QStringLiteral("Application is already running"), Desktop::Icon::Information);
        UnloadAllForms();
        return false;
    }
    m_desktop.seedRandomFromTimer();
    RunUpdateReminder(m_desktop, m_help);
    m_forms.form<frmMain>()->show();
    CoBrand_Randomize();
    return true;
}

void Program::CoBrand_Randomize()
{
    intCoBrandRandomNumber = coBrandNumber(m_desktop.randomFraction());
    m_forms.form<frmMain>()->bringToFront(brandLabelFor(intCoBrandRandomNumber));
}

void Program::UnloadAllForms()
{
    m_forms.unloadAll();
}

void Program::showExitScreen()
{
    auto* exitScreen = m_forms.form<frmExitScreen>();
    if (!m_handingOver)
        exitScreen->show();
}

void Program::hideExitScreen()
{
    if (auto* exitScreen = m_forms.loaded<frmExitScreen>())
        exitScreen->hide();
}

void Program::unloadHandingOver(QWidget* readingWindow)
{
    {
        const QScopedValueRollback handingOver(m_handingOver, true);
        m_forms.unload(readingWindow);
    }
    // A farewell that was showing already goes too.
    hideExitScreen();
}

void Program::showAbout(QWidget* opener)
{
    frmAbout* about = m_forms.form<frmAbout>();
    // A parentless dialog blocks nothing and gets a taskbar entry of its own. As a child of its opener
    // it blocks just that window and is kept with it.
    about->setParent(opener, about->windowFlags());
    // Window-modal without a nested event loop, so the caller's handler returns at once.
    about->open();
}

void Program::ShowSunSignDetails()
{
    m_halcyra.ShowSunSignDetails(m_reading.sunSignName, m_resultPages);
}

void Program::ShowDesignDetails()
{
    m_halcyra.ShowDesignDetails(m_reading.sunSignName, m_resultPages);
}
