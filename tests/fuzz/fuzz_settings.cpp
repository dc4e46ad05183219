#include "app/updatereminder.h"
#include "fakedesktop.h"
#include "fuzzreaders.h"
#include "platform/links.h"
#include "platform/shortdate.h"
#include "readings/scrambler.h"

#include <array>

namespace {

// The store and the calendar as the program has them, in the locale the dates are written in.
class LocaleDesktop : public FakeDesktop
{
public:
    explicit LocaleDesktop(const QLocale& locale)
        : m_locale(locale)
    {}

    QString shortDateText(QDate date) override { return ::shortDateText(date, m_locale); }
    QDate dateFromShortText(const QString& text) override { return ::dateFromShortText(text, m_locale); }

private:
    QLocale m_locale;
};

} // namespace

// Whatever the store holds, the reminder asks at most once, and only for a day it can read that lies
// more than fourteen days away; after that, or where nothing is kept yet, it keeps today, in a form it
// reads back. A value it cannot read it leaves as it is.
void readStoredDuration(const QString& stored)
{
    static const std::array<QLocale, 4> locales = {
        QLocale(QStringLiteral("en_US")),
        QLocale(QStringLiteral("de_DE")),
        QLocale(QStringLiteral("bg_BG")),
        QLocale(QStringLiteral("ar_EG")),
    };
    static const QString key = QStringLiteral("Settings/") + ScrambleText(QStringLiteral("Duration"));
    for (const QLocale& locale : locales) {
        LocaleDesktop desktop(locale);
        desktop.settings.insert(key, stored);
        desktop.answers.enqueue(Desktop::Answer::Yes);
        const modHelp help(desktop);

        RunUpdateReminder(desktop, help);

        const QDate lastAsked = desktop.dateFromShortText(UnscrambleText(stored));
        const bool asked = !desktop.messages.isEmpty();
        const bool nothingKept = UnscrambleText(stored).isEmpty();
        const qint64 days = lastAsked.isValid() ? desktop.today().daysTo(lastAsked) : 0;
        check(desktop.messages.size() <= 1 && desktop.openedUrls.size() == (asked ? 1 : 0),
              "one question at most, and the page only on Yes");
        check(asked == (!nothingKept && lastAsked.isValid() && (days > 14 || days < -14)),
              "the question comes only for a day read more than fourteen days away");
        const QString kept = desktop.settings.value(key);
        if (asked || nothingKept)
            check(desktop.dateFromShortText(UnscrambleText(kept)) == desktop.today(), "today is kept");
        else
            check(kept == stored, "a value not acted on stays as it was");
    }
}
