#pragma once

#include "platform/desktop.h"

#include <memory>
#include <QList>
#include <QMap>
#include <QMimeData>
#include <QQueue>
#include <QUrl>

// A desktop for tests: it records what the program hands out and answers what the program asks from
// queues that a test fills beforehand. Nothing blocks and no browser starts.
class FakeDesktop : public Desktop
{
public:
    struct Message
    {
        QString text;
        Icon icon;
        Buttons buttons;
    };

    // Recorded.
    QList<QUrl> openedUrls;
    QList<Message> messages;
    QList<FileDialog> fileDialogs;
    // The window each message, file dialog and print dialog was modal over, in the order they came.
    QList<QWidget*> dialogParents;
    int seedCount = 0;

    // Answered. An empty queue answers Ok, No, a cancelled dialog and a draw of 0.
    QQueue<Answer> answers;
    QQueue<QString> chosenFiles;
    QQueue<double> draws;
    bool anotherInstanceRunning = false;
    QDate todayDate{2026, 12, 13};
    QMap<QString, QString> settings; // "section/key" to value
    bool settingsWritable = true;

    // The hand-over between copies: what this start handed to a running copy, whether that copy takes
    // it, and what the program listens with, once it does; handOverFromLaterStart() plays a later start.
    QList<FilePath> handedOver;
    bool runningCopyTakesHandOver = true;
    std::function<void(const FilePath& path)> handOverReceiver;
    void handOverFromLaterStart(const FilePath& path) const { handOverReceiver(path); }

    void openUrl(const QUrl& url) override;
    Answer showMessage(QWidget* parent, const QString& text, Icon icon, Buttons buttons) override;
    QString getOpenFileName(QWidget* parent, const FileDialog& dialog) override;
    QString getSaveFileName(QWidget* parent, const FileDialog& dialog) override;
    QString setting(const QString& section, const QString& key) override;
    bool saveSetting(const QString& section, const QString& key, const QString& value) override;
    bool isAnotherInstanceRunning() override;
    bool handOverToRunningCopy(const FilePath& path) override;
    void listenForHandOvers(std::function<void(const FilePath& path)> receiver) override;
    QDate today() override;
    QString shortDateText(QDate date) override;
    QDate dateFromShortText(const QString& text) override;
    void seedRandomFromTimer() override;
    double randomFraction() override;

    // Printing and the clipboard. Each print dialog is answered by printing into the next PDF file of the
    // queue; an empty queue cancels it.
    int printDialogCount = 0;
    QQueue<QString> printToFiles;
    std::unique_ptr<QMimeData> clipboard;

    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void setClipboard(std::unique_ptr<QMimeData> content) override;
};
