#include "qtdesktop.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {

QString runFileDialog(const Desktop::FileDialog& spec, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), spec.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(spec.nameFilter);
    dialog.setDefaultSuffix(spec.defaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::applicationName());
}

} // namespace

QtDesktop::QtDesktop(const QString& instanceLockPath)
    : m_instanceLockPath(instanceLockPath)
{}

QString QtDesktop::defaultInstanceLockPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QCoreApplication::applicationName() + QLatin1String(".lock"));
}

QString QtDesktop::shortDateFormat()
{
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    // Many locales write the year with two digits, which reads back as a year of the 1900s and would
    // put every stored date a century in the past.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

void QtDesktop::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

Desktop::Answer QtDesktop::showMessage(const QString& text, Icon icon, Buttons buttons)
{
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    QStringLiteral("Halcyra"), text,
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Ok;
    }
}

QString QtDesktop::getOpenFileName(const FileDialog& dialog)
{
    return runFileDialog(dialog, QFileDialog::AcceptOpen);
}

QString QtDesktop::getSaveFileName(const FileDialog& dialog)
{
    return runFileDialog(dialog, QFileDialog::AcceptSave);
}

QString QtDesktop::setting(const QString& section, const QString& key)
{
    QSettings settings = userSettings();
    settings.beginGroup(section);
    return settings.value(key).toString();
}

bool QtDesktop::saveSetting(const QString& section, const QString& key, const QString& value)
{
    QSettings settings = userSettings();
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool QtDesktop::isAnotherInstanceRunning()
{
    if (m_instanceLock)
        return false;
    auto lock = std::make_unique<QLockFile>(m_instanceLockPath);
    // A running copy holds the lock for as long as it lives, so age says nothing; a lock whose owner
    // has died is still recognised as stale by its process id and taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_instanceLock = std::move(lock);
        return false;
    }
    // Only a lock held by a live copy counts. A folder we cannot write to must not keep the user out.
    return lock->error() == QLockFile::LockFailedError;
}

QDate QtDesktop::today()
{
    return QDate::currentDate();
}

QString QtDesktop::shortDateText(QDate date)
{
    return QLocale::system().toString(date, shortDateFormat());
}

QDate QtDesktop::dateFromShortText(const QString& text)
{
    return QLocale::system().toDate(text, shortDateFormat());
}

void QtDesktop::seedRandomFromTimer()
{
    m_random.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

double QtDesktop::randomFraction()
{
    return m_random.generateDouble();
}
