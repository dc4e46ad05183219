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

} // namespace

QString installTranslations(QCoreApplication& application, const QStringList& languages)
{
    // In the reader's order of preference: English, which needs no translation, ends the search as
    // surely as a language the program speaks. QLocale makes "C" of a tag it does not know, such as
    // "tlh", and lists "C" after it too; like a language the program lacks, that is passed over, and
    // where nothing follows, the program speaks English all the same.
    for (const QString& language : languages) {
        const QString code = QLocale(language).name().section(QLatin1Char('_'), 0, 0);
        if (code == QLatin1String("en"))
            return QStringLiteral("en");
        if (code == QLatin1String("C"))
            continue;
        if (!install(application, QStringLiteral("halcyra_") + code, ProgramTranslations))
            continue;
        // Qt's own texts follow the program's language; without them Qt's dialogs stay in English.
        install(application, QStringLiteral("qtbase_") + code,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return code;
    }
    return QStringLiteral("en");
}
