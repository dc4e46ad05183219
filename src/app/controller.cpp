#include "controller.h"

#include "app/cobrand.h"
#include "app/updatereminder.h"
#include "platform/desktop.h"
#include "readings/readingdocument.h"
#include "readings/readingexport.h"
#include "readings/savedreading.h"
#include "windows/farewelltexts.h"
#include "windows/frmabout.h"
#include "windows/frmexitscreen.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>

Controller::Controller(Desktop& desktop)
    : m_desktop(desktop)
    , m_help(desktop)
    , m_tellAFriend(desktop)
    , m_handedOver([this](const FilePath& path) {
        // Once every window has gone the program is ending, and nothing is shown any more.
        if (m_windows.isEmpty() || !openSavedReading(path, frontWindow()))
            return;
        // The user asked for it from elsewhere, the file manager say, which is in front.
        auto* result = openWindow<frmHalcyraResult>();
        result->raise();
        result->activateWindow();
    })
{}

Controller::~Controller()
{
    // Only at program end, when UnloadAllForms() has closed them all; a test may leave some behind. The
    // about window goes with the window it belongs to, which the pointer then notices.
    for (const QPointer<QWidget>& window : std::as_const(m_windows))
        delete window.data();
}

bool Controller::StartProgram(const std::optional<FilePath>& readingFile)
{
    if (m_desktop.isAnotherInstanceRunning()) {
        // The copy that runs shows the reading; this one has nothing more to say.
        if (readingFile && m_desktop.handOverToRunningCopy(*readingFile))
            return false;
        m_desktop.showMessage(nullptr,
                              QCoreApplication::translate("Program", "Application is already running"),
                              Desktop::Icon::Information);
        UnloadAllForms();
        return false;
    }
    m_desktop.seedRandomFromTimer();
    RunUpdateReminder(m_desktop, m_help);
    if (!readingFile || !openSavedReading(*readingFile, nullptr)) {
        inputWindow()->show();
        CoBrand_Randomize();
    }
    // Only once the first window is on its way, so that listening costs the start nothing.
    QTimer::singleShot(0, this, [this] {
        m_desktop.listenForHandOvers([this](const FilePath& path) { m_handedOver.receive(path); });
    });
    return true;
}

void Controller::CoBrand_Randomize()
{
    intCoBrandRandomNumber = coBrandNumber(m_desktop.randomFraction());
    inputWindow()->bringToFront(brandLabelFor(intCoBrandRandomNumber));
}

void Controller::UnloadAllForms()
{
    const QScopedValueRollback ending(m_closeMeans, CloseMeans::End);
    while (!m_windows.isEmpty()) {
        const QPointer<QWidget> window = m_windows.takeFirst();
        if (!window)
            continue;
        window->close();
        // Deferred, because the end is often asked for from one of the window's own event handlers.
        window->deleteLater();
    }
    emit allClosed();
}

QList<QWidget*> Controller::openWindows() const
{
    QList<QWidget*> open;
    for (const QPointer<QWidget>& window : m_windows) {
        if (window)
            open.append(window);
    }
    return open;
}

// Every window asks for the maker's pages, and says when it closes, in the same words.
template <class Window>
Window* Controller::adopt(Window* window)
{
    connect(window, &Window::linkActivated, this, [this](WebPage page) { m_help.open(page); });
    connect(window, &Window::closing, this, [this, window] { windowClosed(window); });
    m_windows.append(window);
    return window;
}

frmMain* Controller::inputWindow()
{
    if (auto* input = openWindow<frmMain>())
        return input;
    auto* input = new frmMain;
    connect(input, &frmMain::readingRequested, this, &Controller::proceedToReading);
    connect(input, &frmMain::inputRejected, this, [this, input](const InputRejection& rejection) {
        m_desktop.showMessage(input, rejection.message, rejection.icon);
    });
    connect(input, &frmMain::openRequested, this, [this, input] {
        const QString path = m_desktop.getOpenFileName(input, openReadingDialog());
        if (!path.isEmpty())
            openSavedReading(path, input);
    });
    connect(input, &frmMain::aboutRequested, this, [this, input] { showAbout(input); });
    return adopt(input);
}

frmHalcyraResult* Controller::resultWindow()
{
    if (auto* result = openWindow<frmHalcyraResult>())
        return result;
    auto* result = new frmHalcyraResult;
    connect(result, &frmHalcyraResult::backRequested, this, &Controller::goBack);
    connect(result, &frmHalcyraResult::saveRequested, this, &Controller::saveShownReading);
    connect(result, &frmHalcyraResult::otherSignRequested, this, [this, result] {
        // The same date, read as the cusp's other sign: Save and every export then take that one.
        m_reading = m_reading->withOtherSign();
        result->setReading(*m_reading);
    });
    connect(result, &frmHalcyraResult::outputRequested, this, [this, result](ReadingOutput output) {
        if (m_reading)
            takeReadingOut(output, ReadingDocument(*m_reading), m_desktop, result);
    });
    connect(result, &frmHalcyraResult::aboutRequested, this, [this, result] { showAbout(result); });
    return adopt(result);
}

frmExitScreen* Controller::farewellWindow()
{
    if (auto* farewell = openWindow<frmExitScreen>())
        return farewell;
    auto* farewell = new frmExitScreen;
    connect(farewell, &frmExitScreen::referralRequested, this,
            [this, farewell](const ReferralEntries& entries) { m_tellAFriend.Submit(entries, farewell); });
    connect(farewell, &frmExitScreen::spaceRefused, this, [this, farewell] {
        m_desktop.showMessage(
            farewell, QCoreApplication::translate("frmExitScreen", "Email Address Cannot Contain Space"),
            Desktop::Icon::Critical);
    });
    adopt(farewell);

    m_desktop.seedRandomFromTimer();
    // r * 4 stays below 4 for every r below 1: scaling by a power of two is exact in double precision.
    farewell->showAppeal(static_cast<int>(m_desktop.randomFraction() * FarewellTexts::AppealCount));
    return farewell;
}

void Controller::windowClosed(QWidget* window)
{
    // A window that UnloadAllForms() closes has already been let go.
    if (!m_windows.removeOne(window))
        return;
    window->deleteLater();

    if (qobject_cast<frmExitScreen*>(window)) {
        // The user is done with the farewell, and with the program.
        UnloadAllForms();
        return;
    }
    const bool readingWindow = qobject_cast<frmMain*>(window) || qobject_cast<frmHalcyraResult*>(window);
    if (readingWindow && m_closeMeans != CloseMeans::Reading) {
        frmExitScreen* farewell = farewellWindow();
        // Not shown and hidden again when the other reading window takes this one's place: the window
        // system would map and unmap it, which costs as much as showing a window.
        if (m_closeMeans == CloseMeans::Farewell)
            farewell->show();
    }
    if (openWindows().isEmpty())
        emit allClosed();
}

void Controller::retire(QWidget* window, CloseMeans means)
{
    const QScopedValueRollback meaning(m_closeMeans, means);
    window->close();
}

void Controller::hideFarewell()
{
    if (auto* farewell = openWindow<frmExitScreen>())
        farewell->hide();
}

void Controller::proceedToReading(const Reading& reading)
{
    m_reading = reading;
    frmHalcyraResult* result = resultWindow();
    result->setReading(reading);
    result->show();
    if (auto* input = openWindow<frmMain>())
        retire(input, CloseMeans::Reading);
}

void Controller::showReading(const Reading& reading)
{
    // As Back would: a reading on the screen goes, and the new one opens afresh on its first page.
    if (auto* shown = openWindow<frmHalcyraResult>())
        retire(shown, CloseMeans::Switch);

    m_reading = reading;
    frmHalcyraResult* result = resultWindow();
    result->setReading(reading);
    result->show();

    // As Open would: the input window goes, and a farewell on the screen with it.
    if (auto* input = openWindow<frmMain>())
        retire(input, CloseMeans::Switch);
    hideFarewell();
}

bool Controller::openSavedReading(const FilePath& path, QWidget* parent)
{
    // A file that names no sign is refused as one with the wrong name is: showing the result window's
    // sample content for it would pass a broken file off as a reading.
    const Sign* sign = hasSavedReadingExtension(path) ? readSavedReading(path) : nullptr;
    if (!sign) {
        m_desktop.showMessage(parent, QCoreApplication::translate("Program", "Please Check The File."),
                              Desktop::Icon::Critical);
        return false;
    }
    showReading(Reading::ofSign(*sign));
    return true;
}

void Controller::goBack()
{
    inputWindow()->show();
    if (auto* result = openWindow<frmHalcyraResult>())
        retire(result, CloseMeans::Switch);
}

void Controller::saveShownReading()
{
    frmHalcyraResult* result = openWindow<frmHalcyraResult>();
    if (!result || !m_reading)
        return;
    const QString path = m_desktop.getSaveFileName(result, saveReadingDialog());
    if (path.isEmpty())
        return;
    // A save that fails leaves the file that was there before, and says why.
    if (const auto failure = saveReading(path, *m_reading->sign))
        m_desktop.showMessage(result, savingFailedMessage(path, *failure), Desktop::Icon::Critical);
}

void Controller::showAbout(QWidget* opener)
{
    auto* about = openWindow<frmAbout>();
    if (!about) {
        about = adopt(new frmAbout);
    }
    // A parentless dialog blocks nothing and gets a taskbar entry of its own. As a child of its opener
    // it blocks just that window and is kept with it.
    about->setParent(opener, about->windowFlags());
    // Window-modal without a nested event loop, so the caller's handler returns at once.
    about->open();
}

QWidget* Controller::frontWindow() const
{
    // The reading windows and the farewell are never shown together.
    const QList<QWidget*> open = openWindows();
    for (QWidget* window : open) {
        if (window->isVisible() && !qobject_cast<frmAbout*>(window))
            return window;
    }
    return nullptr;
}
