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

} // namespace

QString installTranslations(QCoreApplication& application, const QStringList& languages)
{
    // In the reader's order of preference: English, which needs no translation, ends the search as
    // surely as a language the program speaks. QLocale makes "C" of a tag it does not know, such as
    // "tlh", and lists "C" after it too; like a language the program lacks, that is passed over, and
    // where nothing follows, the program speaks English all the same.
    for (const QString& language : languages) {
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
