#include "program.h"

#include "app/cobrand.h"
#include "app/frmabout.h"
#include "app/frmexitscreen.h"
#include "app/updatereminder.h"
#include "platform/desktop.h"
#include "readings/savedreading.h"
#include "signs/sunsign.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>

Program::Program(Desktop& desktop)
    : m_desktop(desktop)
    , m_help(desktop)
    , m_tellAFriend(desktop)
    , m_resultPages([this]() -> ResultPages& { return *m_forms.form<frmHalcyraResult>(); })
    , m_handedOver([this](const FilePath& path) {
        // Once every window is unloaded the program is ending, and nothing is shown any more.
        if (m_forms.loadedWindows().isEmpty() || !openSavedReading(path))
            return;
        // The user asked for it from elsewhere, the file manager say, which is in front.
        auto* result = m_forms.loaded<frmHalcyraResult>();
        result->raise();
        result->activateWindow();
    })
{
    setUpForms();
}

void Program::setUpForms()
{
    // Each window is built from the services it uses, and its requests are answered here.
    m_forms.setFactory<frmMain>([this] {
        auto* input = new frmMain(m_desktop, m_help);
        QObject::connect(input, &frmMain::readingRequested, input,
                         [this](qint16 day, const QString& month) { showReadingFor(day, month); });
        QObject::connect(input, &frmMain::openReadingRequested, input,
                         [this](const QString& path) { openSavedReading(path); });
        QObject::connect(input, &frmMain::aboutRequested, input, [this, input] { showAbout(input); });
        QObject::connect(input, &frmMain::farewellRequested, input, [this] { showExitScreen(); });
        return input;
    });
    m_forms.setFactory<frmHalcyraResult>([this] {
        auto* result = new frmHalcyraResult(m_desktop, m_help, m_reading);
        QObject::connect(result, &frmHalcyraResult::backRequested, result,
                         [this, result] { goBack(result); });
        QObject::connect(result, &frmHalcyraResult::aboutRequested, result,
                         [this, result] { showAbout(result); });
        QObject::connect(result, &frmHalcyraResult::farewellRequested, result, [this] { showExitScreen(); });
        return result;
    });
    m_forms.setFactory<frmAbout>([this] { return new frmAbout(m_help); });
    m_forms.setFactory<frmExitScreen>([this] {
        auto* farewell = new frmExitScreen(m_desktop, m_help);
        QObject::connect(farewell, &frmExitScreen::endRequested, farewell, [this] { UnloadAllForms(); });
        QObject::connect(farewell, &frmExitScreen::referralRequested, farewell,
                         [this](const ReferralEntries& entries) { m_tellAFriend.Submit(entries); });
        return farewell;
    });
}

bool Program::StartProgram(const std::optional<FilePath>& readingFile)
{
    if (m_desktop.isAnotherInstanceRunning()) {
        // The copy that runs shows the reading; this one has nothing more to say.
        if (readingFile && m_desktop.handOverToRunningCopy(*readingFile))
            return false;
        m_desktop.showMessage(QCoreApplication::translate("Program", "Application is already running"),
                              Desktop::Icon::Information);
        UnloadAllForms();
        return false;
    }
    m_desktop.seedRandomFromTimer();
    RunUpdateReminder(m_desktop, m_help);
    if (!readingFile || !openSavedReading(*readingFile)) {
        m_forms.form<frmMain>()->show();
        CoBrand_Randomize();
    }
    // Only once the first window is on its way, so that listening costs the start nothing.
    QTimer::singleShot(0, &m_forms, [this] {
        m_desktop.listenForHandOvers([this](const FilePath& path) { m_handedOver.receive(path); });
    });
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

bool Program::openSavedReading(const FilePath& path)
{
    // A file that names no sign is refused as one with the wrong name is: showing the result window's
    // sample content for it would pass a broken file off as a reading.
    const auto sign = hasSavedReadingExtension(path) ? readSavedReading(path) : std::nullopt;
    if (!sign) {
        m_desktop.showMessage(QCoreApplication::translate("Program", "Please Check The File."),
                              Desktop::Icon::Critical);
        return false;
    }
    showReading(*sign);
    return true;
}

void Program::showReadingFor(qint16 birthDay, const QString& birthMonthName)
{
    m_reading.birthDay = birthDay;
    m_reading.birthMonthName = birthMonthName;
    if (const auto sign = DetermineSunSign(birthDay, birthMonthName))
        m_reading.sunSignName = *sign;
    ShowSunSignDetails();
    ShowDesignDetails();

    m_forms.form<frmHalcyraResult>()->show();
    // The input window asked for this while its proceed button is still pressed, so its exit flow
    // leaves the farewell alone.
    if (auto* input = m_forms.loaded<frmMain>())
        m_forms.unload(input);
}

void Program::goBack(QWidget* resultWindow)
{
    m_forms.form<frmMain>()->show();
    unloadHandingOver(resultWindow);
}

void Program::showReading(const QString& sunSignName)
{
    // As Back would: a reading on the screen goes, and the new one opens afresh on its first page.
    if (auto* shown = m_forms.loaded<frmHalcyraResult>())
        unloadHandingOver(shown);

    m_reading.sunSignName = sunSignName;
    ShowSunSignDetails();
    ShowDesignDetails();
    m_forms.form<frmHalcyraResult>()->show();

    // As Open would: the input window goes, and a farewell on the screen with it.
    if (auto* input = m_forms.loaded<frmMain>())
        unloadHandingOver(input);
    else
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
    modHalcyra::ShowSunSignDetails(m_reading.sunSignName, m_resultPages);
}

void Program::ShowDesignDetails()
{
    modHalcyra::ShowDesignDetails(m_reading.sunSignName, m_resultPages);
}
