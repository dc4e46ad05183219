#pragma once

#include "app/handedoverreading.h"
#include "app/modtellafriend.h"
#include "platform/filepath.h"
#include "platform/links.h"
#include "signs/reading.h"

#include <optional>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class Desktop;
class frmAbout;
class frmExitScreen;
class frmHalcyraResult;
class frmMain;

// The program's life: start-up, the one window of each kind that is open, what the windows ask for, the
// reading on show, and what closing a window means. Windows only say what the user asks; everything that
// reaches the desktop goes through here, with the window concerned as the parent of any dialog.
class Controller : public QObject
{
    Q_OBJECT

public:
    explicit Controller(Desktop& desktop);
    ~Controller() override;

    // The reading shown last; nothing before the first.
    const std::optional<Reading>& reading() const { return m_reading; }
    qint16 coBrandRandomNumber() const { return intCoBrandRandomNumber; }

    // Returns false when the program must end at once because another copy already runs. A saved reading
    // from the command line is shown in place of the input window, or handed to the copy that runs.
    bool StartProgram(const std::optional<FilePath>& readingFile = std::nullopt);
    void CoBrand_Randomize();
    // Closes every window, with no farewell: the program ends.
    void UnloadAllForms();

    // Shows the saved reading at path as the input window's Open does, from whatever is on the screen: the
    // reading then stands alone, as after Back and Open. A file that does not pass Open's checks gets
    // Open's message, modal over parent, and nothing else changes. Returns whether the reading is shown.
    bool openSavedReading(const FilePath& path, QWidget* parent);

    // The windows that are open, in the order they were built: shown, or the farewell waiting hidden.
    QList<QWidget*> openWindows() const;
    // The open window of that kind, or null.
    template <class Window>
    Window* openWindow() const
    {
        for (QWidget* window : openWindows()) {
            if (auto* wanted = qobject_cast<Window*>(window))
                return wanted;
        }
        return nullptr;
    }

signals:
    // The last window has closed: there is nothing left to show.
    void allClosed();

private:
    // What a reading window's closing leads to. The one place that is decided is windowClosed().
    enum class CloseMeans
    {
        Farewell, // the user closed it: the farewell shows
        Switch,   // Back, Open or a hand-over put the other reading window in its place: the farewell is
                  // made ready but stays hidden
        Reading,  // the input window's own reading takes its place: nothing follows
        End,      // every window goes
    };

    frmMain* inputWindow();
    frmHalcyraResult* resultWindow();
    frmExitScreen* farewellWindow();
    template <class Window>
    Window* adopt(Window* window);
    void windowClosed(QWidget* window);
    void retire(QWidget* window, CloseMeans means);
    void hideFarewell();
    void showReading(const Reading& reading);
    void proceedToReading(const Reading& reading);
    void goBack();
    void saveShownReading();
    void showAbout(QWidget* opener);
    QWidget* frontWindow() const;

    Desktop& m_desktop;
    modHelp m_help;
    modTellAFriend m_tellAFriend;
    std::optional<Reading> m_reading;
    qint16 intCoBrandRandomNumber = 0;
    CloseMeans m_closeMeans = CloseMeans::Farewell;
    QList<QPointer<QWidget>> m_windows;
    HandedOverReading m_handedOver;
};
