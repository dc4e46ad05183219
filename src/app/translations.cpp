#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where the build embeds the program's own translations (see src/CMakeLists.txt).
const QString ProgramTranslations = QStringLiteral(":/translations");

bool install(QCoreApplication& application, const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

// Dates and month names written into a text follow the language the text is in.
QString speak(const QLocale& locale, const QString& code)
{
    QLocale::setDefault(locale);
    return code;
}

// The pseudo-languages that the build makes from the English texts, for checking the windows: en_XA,
// and ar_XB, which Qt lays out from right to left. The name as the translation is called ("en_XA") of a
// tag that names one in any spelling ("en-XA"), or an empty one.
QString pseudoLanguage(const QString& tag)
{
    for (const QString& pseudo : {QStringLiteral("en_XA"), QStringLiteral("ar_XB")}) {
        if (QString(tag).replace(QLatin1Char('-'), QLatin1Char('_')).compare(pseudo, Qt::CaseInsensitive) ==
            0)
            return pseudo;
    }
    return {};
}

} // namespace

QStringList readerLanguages()
{
    QStringList languages = QLocale::system().uiLanguages();
    // Qt lists LANG's or LC_MESSAGES's language too; a pseudo-language counts only where LANGUAGE names it.
    QStringList named;
    for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        named << pseudoLanguage(entry);
    languages.removeIf([&named](const QString& language) {
        const QString pseudo = pseudoLanguage(language);
        return !pseudo.isEmpty() && !named.contains(pseudo);
    });
    return languages;
}

QString installTranslations(QCoreApplication& application, const QStringList& languages)
{
    // In the reader's order of preference: English, which needs no translation, ends the search as
    // surely as a language the program speaks. QLocale makes "C" of a tag it does not know, such as
    // "tlh", and lists "C" after it too; like a language the program lacks, that is passed over, and
    // where nothing follows, the program speaks English all the same.
    for (const QString& language : languages) {
        // No locale is a pseudo-language's own: its dates and numbers are the English ones, as its texts
        // are English ones, in ar_XB too, so that nothing but the texts' marks and direction changes.
        // Qt's own texts stay English.
        if (const QString pseudo = pseudoLanguage(language); !pseudo.isEmpty()) {
            if (install(application, QStringLiteral("halcyra_") + pseudo, ProgramTranslations))
                return speak(QLocale(QLocale::English), pseudo);
            continue;
        }
        const QLocale locale(language);
        const QString code = locale.name().section(QLatin1Char('_'), 0, 0);
        if (code == QLatin1String("en"))
            return speak(QLocale(QLocale::English, locale.territory()), QStringLiteral("en"));
        if (code == QLatin1String("C"))
            continue;
        if (!install(application, QStringLiteral("halcyra_") + code, ProgramTranslations))
            continue;
        // Qt's own texts follow the program's language; without them Qt's dialogs stay in English.
        install(application, QStringLiteral("qtbase_") + code,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return speak(locale, code);
    }
    return speak(QLocale(QLocale::English), QStringLiteral("en"));
}
