#include "fuzzreaders.h"
#include "platform/shortdate.h"
#include "readings/savedreading.h"
#include "readings/scrambler.h"
#include "signs/modhalcyra.h"
#include "signs/resultpages.h"
#include "signs/signcatalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QCoreApplication>

// One input is read every way outside input reaches the program: as a saved reading file, as scrambled
// text, as the name a reading looks up, as the date text the update reminder keeps and as the value the
// reminder finds in the store, as a hand-over message and as a command line. Each checks a promise the
// program relies on; libFuzzer only notices crashes, so a broken promise aborts.

void check(bool promise, const char* what)
{
    if (!promise) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

namespace {

// Whatever a saved file holds, the name read from it can be saved again and reads back the same, which is
// what Save after Open does.
void readSavedFile(const QByteArray& bytes)
{
    const QString name = sunSignNameFromSavedReading(bytes);
    check(sunSignNameFromSavedReading(savedReadingBytes(name)) == name, "a read name saves and reads back");
}

// The settings store hands back any text a user or another program put there.
void unscramble(const QString& text)
{
    const QString plain = UnscrambleText(text);
    check(UnscrambleText(ScrambleText(plain)) == plain, "unscrambled text scrambles and reads back");
}

class RecordingPages : public ResultPages
{
public:
    int texts = 0;
    QString shownName;
    QString picture;

    void setResultText(ReadingValue value, const QString& text) override
    {
        check(int(value) >= 0 && int(value) < ReadingValueCount, "a value label that exists");
        if (value == ReadingValue::SunSign)
            shownName = text;
        ++texts;
    }
    void setTraitsText(Trait trait, const QString&) override
    {
        check(trait == Trait::Positive || trait == Trait::Negative, "a trait box that exists");
        ++texts;
    }
    void setSignPicture(const QString& drawing) override { picture = drawing; }
};

// Only a catalogue name finds a sign, and the sign it finds fills both pages with its own texts.
void lookUpSign(const QString& name)
{
    const Sign* sign = findSign(name);
    const auto& catalogue = signs();
    const auto found = std::find_if(catalogue.cbegin(), catalogue.cend(),
                                    [&name](const Sign& entry) { return entry.englishName() == name; });
    if (found == catalogue.cend()) {
        check(!sign, "an unknown name finds no sign");
        return;
    }
    check(sign == &*found, "a name finds its own sign");
    RecordingPages pages;
    modHalcyra::ShowSunSignDetails(*sign, pages);
    modHalcyra::ShowDesignDetails(*sign, pages);
    check(pages.texts == ReadingValueCount + TraitCount,
          "a known sign writes every value and both trait boxes");
    check(pages.shownName == name.toUpper(), "a known sign shows its own name");
    check(pages.picture == found->picture(), "a known sign shows its own picture");
}

// The reminder keeps the day it last asked as scrambled short-date text and reads it back at the next
// start. Every date the reading accepts has to be one the writing can keep, or the two disagree about
// what a kept date is.
void readDate(const QString& text)
{
    static const std::array<QLocale, 6> locales = {
        QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("de_DE")),
        QLocale(QStringLiteral("en_GB")), QLocale(QLocale::C),
        QLocale(QStringLiteral("bg_BG")), QLocale(QStringLiteral("ar_EG")),
    };
    for (const QLocale& locale : locales) {
        const QDate date = dateFromShortText(text, locale);
        if (!date.isValid())
            continue;
        const QString kept = ScrambleText(shortDateText(date, locale));
        check(dateFromShortText(UnscrambleText(kept), locale) == date, "a date read is kept and reads back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The names the messages start with, which the application object would give; there is none.
    static const bool named = [] {
        QCoreApplication::setApplicationName(QStringLiteral("halcyra"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
        return true;
    }();
    Q_UNUSED(named);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString latin1 = QString::fromLatin1(bytes);
    const QString utf8 = QString::fromUtf8(bytes);

    readSavedFile(bytes);
    unscramble(latin1);
    unscramble(utf8);
    lookUpSign(sunSignNameFromSavedReading(bytes));
    lookUpSign(latin1);
    readDate(latin1);
    readDate(utf8);
    readStoredDuration(latin1);
    readStoredDuration(utf8);
    readHandOverMessage(bytes);
    readArgumentVector(bytes);
    return 0;
}
