#pragma once

#include "app/formregistry.h"
#include "app/handedoverreading.h"
#include "app/modtellafriend.h"
#include "platform/links.h"
#include "signs/currentreading.h"
#include "signs/modhalcyra.h"

#include <optional>

class Desktop;
class QWidget;

// The program-wide state and the program's life: start-up, the windows and what their requests lead
// to, the farewell that closing a reading window leads to, and the end once every window is unloaded.
class Program
{
public:
    explicit Program(Desktop& desktop);

    Desktop& desktop() const { return m_desktop; }
    const modHelp& help() const { return m_help; }
    modTellAFriend& tellAFriend() { return m_tellAFriend; }
    CurrentReading& reading() { return m_reading; }
    FormRegistry& forms() { return m_forms; }
    qint16 coBrandRandomNumber() const { return intCoBrandRandomNumber; }

    // Returns false when the program must end at once because another copy already runs. A saved reading
    // from the command line is shown in place of the input window, or handed to the copy that runs.
    bool StartProgram(const std::optional<FilePath>& readingFile = std::nullopt);
    void CoBrand_Randomize();
    void UnloadAllForms();

    // The farewell screen that the exit flows of the reading windows show, and that switching between
    // the two reading windows hides again.
    void showExitScreen();
    void hideExitScreen();
    // Unloads a reading window that hands over to the other one. Its exit flow still loads the farewell
    // screen, which then waits, hidden, for a real exit; it is not shown first, because the window
    // system would map and unmap it at once, which costs as much as showing a window.
    void unloadHandingOver(QWidget* readingWindow);

    // Shows the saved reading at path as the input window's Open does, from whatever is on the screen: the
    // reading then stands alone, as after Back and Open. A file that does not pass Open's checks gets
    // Open's message instead, and nothing else changes. Returns whether the reading is shown.
    bool openSavedReading(const FilePath& path);

    // The about window, modal over the window that asks for it.
    void showAbout(QWidget* opener);

    // Write the current reading's sign into the result window, loading it when the sign is known.
    void ShowSunSignDetails();
    void ShowDesignDetails();

private:
    void setUpForms();
    void showReadingFor(qint16 birthDay, const QString& birthMonthName);
    void showReading(const QString& sunSignName);
    void goBack(QWidget* resultWindow);

    Desktop& m_desktop;
    modHelp m_help;
    modTellAFriend m_tellAFriend;
    CurrentReading m_reading;
    qint16 intCoBrandRandomNumber = 0;
    bool m_handingOver = false;
    FormRegistry m_forms;
    // The result window, loaded when a sign operation first writes to it.
    const modHalcyra::PagesAccess m_resultPages;
    HandedOverReading m_handedOver;
};
