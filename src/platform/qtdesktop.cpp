#include "qtdesktop.h"

#include "platform/handoverclient.h"
#include "platform/handoverserver.h"
#include "platform/shortdate.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Where a program that a desktop starts on Wayland finds the token that lets its window come forward.
constexpr char ActivationTokenVariable[] = "XDG_ACTIVATION_TOKEN";

// Empty when the file may be used; otherwise why it may not.
QString writeProtection(const QString& path)
{
    const QFileInfo file(path);
    if (!QFileInfo(file.absolutePath()).isDir())
        return QCoreApplication::translate("QtDesktop",
                                           "%1\nThis folder does not exist. Please choose another folder.")
            .arg(path);
    if (file.exists() && !file.isWritable())
        return QCoreApplication::translate("QtDesktop",
                                           "%1\nThis file is read-only. Please choose another file.")
            .arg(path);
    if (!QFileInfo(file.absolutePath()).isWritable())
        return QCoreApplication::translate(
                   "QtDesktop", "%1\nThis folder is write-protected. Please choose another folder.")
            .arg(path);
    return {};
}

// Qt's dialog gives every name without a dot the default extension, in Open too, where that would turn
// an existing "readinghcy" into a "readinghcy.hcy" that is not there. Here a name gets the extension only
// when no file of the name as typed exists.
class OpenFileDialog : public QFileDialog
{
public:
    OpenFileDialog(QWidget* parent, const QString& title, const QString& folder,
                   const QString& defaultExtension)
        : QFileDialog(parent, title, folder)
        , m_defaultExtension(defaultExtension)
    {
        setAcceptMode(AcceptOpen);
        setFileMode(ExistingFile);
    }

    void accept() override
    {
        // Read with no default extension set, so that this is the name as typed.
        setDefaultSuffix({});
        const QStringList typed = selectedFiles();
        const QFileInfo file(typed.value(0));
        const bool extend =
            typed.size() == 1 && !file.exists() && !file.fileName().contains(QLatin1Char('.'));
        setDefaultSuffix(extend ? m_defaultExtension : QString());
        // It stays set, because the chosen name is read again once the dialog has closed.
        QFileDialog::accept();
    }

private:
    QString m_defaultExtension;
};

std::unique_ptr<QFileDialog> makeFileDialog(QWidget* parent, const Desktop::FileDialog& spec,
                                            QFileDialog::AcceptMode mode, const QString& folder)
{
    if (mode == QFileDialog::AcceptOpen)
        return std::make_unique<OpenFileDialog>(parent, spec.title, folder, spec.defaultExtension);
    auto dialog = std::make_unique<QFileDialog>(parent, spec.title, folder);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(spec.defaultExtension);
    return dialog;
}

// Both dialogs refuse read-only files and files in write-protected folders, so a reading is only ever
// opened from, and saved to, a place where it can be saved again. The check runs after the dialog
// closes, because a native dialog never calls back into ours.
QString runFileDialog(QWidget* parent, const Desktop::FileDialog& spec, QFileDialog::AcceptMode mode)
{
    QString folder;
    for (;;) {
        const std::unique_ptr<QFileDialog> dialog = makeFileDialog(parent, spec, mode, folder);
        dialog->setNameFilter(spec.nameFilter);
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return {};
        const QString path = dialog->selectedFiles().constFirst();
        const QString refusal = writeProtection(path);
        if (refusal.isEmpty())
            return path;
        QMessageBox::warning(parent, spec.title, refusal);
        const QFileInfo refused(path);
        folder = refused.absoluteDir().exists() ? refused.absolutePath() : QString();
    }
}

QSettings userSettings()
{
    // Organisation and application alike are the program's name, so the file lands in a folder of its
    // own: ~/.config/halcyra/halcyra.ini.
    const QString name = QtDesktop::programName();
    return QSettings(QSettings::IniFormat, QSettings::UserScope, name, name);
}

} // namespace

QtDesktop::QtDesktop(const QString& instanceLockPath)
    : m_instanceLockPath(instanceLockPath)
{}

QtDesktop::~QtDesktop() = default;

QString QtDesktop::programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString QtDesktop::defaultInstanceLockPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(programName() + QLatin1String(".lock"));
}

void QtDesktop::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

Desktop::Answer QtDesktop::showMessage(QWidget* parent, const QString& text, Icon icon, Buttons buttons)
{
    // The program's texts break their lines with a carriage return, which a label would not show.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    QStringLiteral("Halcyra"), shown,
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Ok;
    }
}

QString QtDesktop::getOpenFileName(QWidget* parent, const FileDialog& dialog)
{
    return runFileDialog(parent, dialog, QFileDialog::AcceptOpen);
}

QString QtDesktop::getSaveFileName(QWidget* parent, const FileDialog& dialog)
{
    return runFileDialog(parent, dialog, QFileDialog::AcceptSave);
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

QString QtDesktop::handOverSocketPath() const
{
    const QFileInfo lock(m_instanceLockPath);
    return lock.dir().filePath(lock.completeBaseName() + QLatin1String(".socket"));
}

bool QtDesktop::handOverToRunningCopy(const FilePath& path)
{
    constexpr auto Patience = std::chrono::seconds(3);
    // The running copy has a working folder of its own. The token that the desktop started this start
    // with lets that copy's window come forward on Wayland, where a window may take the front only with
    // one.
    return handOverToListener(handOverSocketPath(), path.absolute(), QDeadlineTimer(Patience),
                              qgetenv(ActivationTokenVariable));
}

void QtDesktop::listenForHandOvers(std::function<void(const FilePath& path)> receiver)
{
    if (!m_instanceLock || m_handOverServer)
        return;
    m_handOverServer = std::make_unique<HandOverServer>(
        [receiver = std::move(receiver)](const FilePath& path, const QByteArray& activationToken) {
            // Qt's Wayland platform brings a window forward with the token in this variable, at its next
            // activation, and then clears it. Each hand-over puts its own there or clears one an earlier
            // hand-over left unused, so that the window that shows this reading comes forward with this
            // start's token, or without one as before.
            if (activationToken.isEmpty())
                qunsetenv(ActivationTokenVariable);
            else
                qputenv(ActivationTokenVariable, activationToken);
            receiver(path);
        });
    // Without the socket the program runs as before; only a later start cannot hand over to it.
    m_handOverServer->listen(handOverSocketPath());
}

QDate QtDesktop::today()
{
    return QDate::currentDate();
}

QString QtDesktop::shortDateText(QDate date)
{
    return ::shortDateText(date, QLocale::system());
}

QDate QtDesktop::dateFromShortText(const QString& text)
{
    return ::dateFromShortText(text, QLocale::system());
}

void QtDesktop::seedRandomFromTimer()
{
    m_random.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

double QtDesktop::randomFraction()
{
    return m_random.generateDouble();
}

bool QtDesktop::choosePrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtDesktop::setClipboard(std::unique_ptr<QMimeData> content)
{
    QGuiApplication::clipboard()->setMimeData(content.release());
}
