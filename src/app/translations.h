#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// Puts the program's texts and Qt's own (dialog buttons, file and print dialogs, context menus) in the
// first of the reader's languages that the program speaks: German, French, Spanish or Arabic, or else
// English. The languages come from QLocale::system().uiLanguages(), which reads LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG. Call it before the first window is built. Returns the language chosen, "en" for
// English.
QString installTranslations(QCoreApplication& application,
                            const QStringList& languages = QLocale::system().uiLanguages());
