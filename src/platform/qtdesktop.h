#pragma once

#include "desktop.h"

#include <memory>
#include <QLockFile>
#include <QRandomGenerator>

// The desktop of a real session, on Qt's portable services.
class QtDesktop final : public Desktop
{
public:
    // The single-copy lock is a file in the user's runtime folder, named after the program.
    explicit QtDesktop(const QString& instanceLockPath = defaultInstanceLockPath());

    static QString defaultInstanceLockPath();
    // The executable's name without its extension; it names the settings file and the lock.
    static QString programName();

    void openUrl(const QUrl& url) override;
    Answer showMessage(const QString& text, Icon icon, Buttons buttons) override;
    QString getOpenFileName(const FileDialog& dialog) override;
    QString getSaveFileName(const FileDialog& dialog) override;
    QString setting(const QString& section, const QString& key) override;
    bool saveSetting(const QString& section, const QString& key, const QString& value) override;
    bool isAnotherInstanceRunning() override;
    QDate today() override;
    QString shortDateText(QDate date) override;
    QDate dateFromShortText(const QString& text) override;
    void seedRandomFromTimer() override;
    double randomFraction() override;

    bool choosePrinter(QPrinter& printer) override;
    void setClipboard(std::unique_ptr<QMimeData> content) override;

private:
    QString m_instanceLockPath;
    std::unique_ptr<QLockFile> m_instanceLock;
    QRandomGenerator m_random;
};
