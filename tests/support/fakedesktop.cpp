#include "fakedesktop.h"

#include <QPrinter>

namespace {

const QString ShortDateFormat = QStringLiteral("dd/MM/yyyy");

QString settingsKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

void FakeDesktop::openUrl(const QUrl& url)
{
    openedUrls.append(url);
}

Desktop::Answer FakeDesktop::showMessage(QWidget* parent, const QString& text, Icon icon, Buttons buttons)
{
    dialogParents.append(parent);
    messages.append({text, icon, buttons});
    if (!answers.isEmpty())
        return answers.dequeue();
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

QString FakeDesktop::getOpenFileName(QWidget* parent, const FileDialog& dialog)
{
    dialogParents.append(parent);
    fileDialogs.append(dialog);
    return chosenFiles.isEmpty() ? QString() : chosenFiles.dequeue();
}

QString FakeDesktop::getSaveFileName(QWidget* parent, const FileDialog& dialog)
{
    return getOpenFileName(parent, dialog);
}

QString FakeDesktop::setting(const QString& section, const QString& key)
{
    return settings.value(settingsKey(section, key));
}

bool FakeDesktop::saveSetting(const QString& section, const QString& key, const QString& value)
{
    if (settingsWritable)
        settings.insert(settingsKey(section, key), value);
    return settingsWritable;
}

bool FakeDesktop::isAnotherInstanceRunning()
{
    return anotherInstanceRunning;
}

bool FakeDesktop::handOverToRunningCopy(const FilePath& path)
{
    handedOver.append(path);
    return runningCopyTakesHandOver;
}

void FakeDesktop::listenForHandOvers(std::function<void(const FilePath& path)> receiver)
{
    handOverReceiver = std::move(receiver);
}

QDate FakeDesktop::today()
{
    return todayDate;
}

QString FakeDesktop::shortDateText(QDate date)
{
    return date.toString(ShortDateFormat);
}

QDate FakeDesktop::dateFromShortText(const QString& text)
{
    return QDate::fromString(text, ShortDateFormat);
}

void FakeDesktop::seedRandomFromTimer()
{
    ++seedCount;
}

double FakeDesktop::randomFraction()
{
    return draws.isEmpty() ? 0.0 : draws.dequeue();
}

bool FakeDesktop::choosePrinter(QWidget* parent, QPrinter& printer)
{
    dialogParents.append(parent);
    ++printDialogCount;
    if (printToFiles.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToFiles.dequeue());
    return true;
}

void FakeDesktop::setClipboard(std::unique_ptr<QMimeData> content)
{
    clipboard = std::move(content);
}
