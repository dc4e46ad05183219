#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// The reader's languages in order of preference, as QLocale::system().uiLanguages() gives them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG. A pseudo-language (en_XA, ar_XB) is among them only where
// LANGUAGE names it: LANGUAGE=en_XA takes it, LANG=en_XA does not.
QStringList readerLanguages();

// Puts the program's texts and Qt's own (dialog buttons, file and print dialogs, context menus) in the
// first of the reader's languages that the program speaks: German, French, Spanish or Arabic, or else
// English; or the program's texts in a pseudo-language, with Qt's in English. Call it before the first
// window is built. Returns the language chosen, "en" for English, "en_XA" or "ar_XB" for a pseudo-language.
QString installTranslations(QCoreApplication& application, const QStringList& languages = readerLanguages());
