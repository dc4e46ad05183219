#include "updatereminder.h"

#include "platform/desktop.h"
#include "platform/links.h"
#include "readings/scrambler.h"

#include <QCoreApplication>

namespace {

const QString Section = QStringLiteral("Settings");
const QString Key = QStringLiteral("Duration");
constexpr qint64 QuietDays = 14;

bool storeToday(Desktop& desktop)
{
    return desktop.saveSetting(Section, ScrambleText(Key),
                               ScrambleText(desktop.shortDateText(desktop.today())));
}

} // namespace

void RunUpdateReminder(Desktop& desktop, const modHelp& help)
{
    const QString stored = UnscrambleText(desktop.setting(Section, ScrambleText(Key)));
    if (stored.isEmpty()) {
        storeToday(desktop);
        return;
    }

    // A text that no longer reads as a date (the regional settings changed, say) ends the reminder
    // without a word and without touching it.
    const QDate lastAsked = desktop.dateFromShortText(stored);
    if (!lastAsked.isValid())
        return;
    const qint64 days = desktop.today().daysTo(lastAsked);
    if (days >= -QuietDays && days <= QuietDays)
        return;

    const Desktop::Answer answer = desktop.showMessage(
        // Before any window: there is none for it to belong to.
        nullptr,
        QCoreApplication::translate(
            "UpdateReminder",
            "There maybe an update to this software available\rDo you want to check for an update?"),
        Desktop::Icon::Information, Desktop::Buttons::YesNo);
    if (!storeToday(desktop))
        return;
    if (answer == Desktop::Answer::Yes)
        help.OpenDownloadPage();
}
