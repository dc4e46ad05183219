#pragma once

#include "desktop.h"

#include <memory>
#include <QLockFile>
#include <QRandomGenerator>

class HandOverServer;

// The desktop of a real session, on Qt's portable services.
class QtDesktop final : public Desktop
{
public:
    // The single-copy lock is a file in the user's runtime folder, named after the program. The socket
    // that a later start hands a saved reading over through lies next to it.
    explicit QtDesktop(const QString& instanceLockPath = defaultInstanceLockPath());
    ~QtDesktop() override;

    static QString defaultInstanceLockPath();
    // The executable's name without its extension; it names the settings file and the lock.
    static QString programName();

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

    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void setClipboard(std::unique_ptr<QMimeData> content) override;

private:
    QString handOverSocketPath() const;

    QString m_instanceLockPath;
    std::unique_ptr<QLockFile> m_instanceLock;
    // Declared after the lock, so that the socket is gone before the claim is given up.
    std::unique_ptr<HandOverServer> m_handOverServer;
    QRandomGenerator m_random;
};
