#pragma once

#include "platform/filepath.h"

#include <functional>
#include <memory>
#include <QDate>
#include <QString>

class QMimeData;
class QPrinter;
class QUrl;
class QWidget;

// The program's contact with the desktop: the browser, message boxes, file dialogs, the per-user settings
// store, the single-copy lock, the hand-over of a saved reading to the copy that runs, the calendar, the
// random numbers, the print dialog and the clipboard. The program runs on QtDesktop; tests run on a fake
// that records and answers ahead of time, so that no test blocks on a dialog or opens a browser.
//
// Files are not read or written through it. Saved readings are read with POSIX calls and every file is
// written through QSaveFile, and print and PDF output paint straight onto QPrinter and QPdfWriter: the
// tests drive that very code with real temporary files, a full disk and named pipes. Only the choice of
// a file or a printer comes from here.
class Desktop
{
public:
    enum class Icon
    {
        Information,
        Critical
    };
    enum class Buttons
    {
        Ok,
        YesNo
    };
    enum class Answer
    {
        Ok,
        Yes,
        No
    };

    struct FileDialog
    {
        QString title;
        QString nameFilter;       // in QFileDialog's syntax, "Description (*.ext)"
        QString defaultExtension; // appended when the user types a name without one
    };

    virtual ~Desktop() = default;

    // Hands the address to the default browser and returns at once; the outcome is not reported.
    virtual void openUrl(const QUrl& url) = 0;

    // Every box and dialog below is modal over parent, the window it concerns, and is kept with it; a
    // null parent is only for what comes before any window (the update reminder at start-up).

    // A modal box titled with the application's name; returns the button pressed.
    virtual Answer showMessage(QWidget* parent, const QString& text, Icon icon,
                               Buttons buttons = Buttons::Ok) = 0;

    // The chosen full path, or an empty text when the user cancels.
    virtual QString getOpenFileName(QWidget* parent, const FileDialog& dialog) = 0;
    virtual QString getSaveFileName(QWidget* parent, const FileDialog& dialog) = 0;

    // The per-user store of texts by section and key. A missing entry reads as the empty text.
    virtual QString setting(const QString& section, const QString& key) = 0;
    virtual bool saveSetting(const QString& section, const QString& key, const QString& value) = 0;

    // True when a copy of this program already runs for this user. The first caller keeps the claim
    // for as long as this object lives.
    virtual bool isAnotherInstanceRunning() = 0;

    // A later start hands a saved reading's path to the copy that runs, for that copy to show. True when
    // the running copy took it; false when none was listening or it did not answer within a few seconds.
    virtual bool handOverToRunningCopy(const FilePath& path) = 0;
    // From now on reports, on this thread, each path a later start hands over. Only the copy that holds
    // the single-copy claim listens; for any other this does nothing.
    virtual void listenForHandOvers(std::function<void(const FilePath& path)> receiver) = 0;

    virtual QDate today() = 0;
    // The text a date is kept as, in the system's short date form (see shortdate.h), and its inverse
    // (invalid on failure).
    virtual QString shortDateText(QDate date) = 0;
    virtual QDate dateFromShortText(const QString& text) = 0;

    virtual void seedRandomFromTimer() = 0;
    // A fraction 0 <= r < 1 from the generator seeded last.
    virtual double randomFraction() = 0;

    // Taking a reading out of the program.
    // The system's print dialog for the printer, which it sets up as the user chooses; false when the
    // user cancels.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // Puts the content on the clipboard in place of what was there.
    virtual void setClipboard(std::unique_ptr<QMimeData> content) = 0;
};
