#include "app/translations.h"
#include "pdftools.h"
#include "programfixture.h"
#include "readings/readingdocument.h"
#include "readings/readingoutput.h"
#include "readings/savedreading.h"
#include "signreadings.h"
#include "signs/signcatalogue.h"
#include "testfiles.h"
#include "timezone.h"
#include "widgets/colourswatches.h"
#include "widgets/formstyle.h"
#include "windowfixture.h"
#include "windows/frmabout.h"
#include "windows/frmexitscreen.h"
#include "windows/frmmain.h"

#include <algorithm>
#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Every language the build makes: English, which needs no translation, each of translations/ and the
// pseudo-languages, as the program finds them.
QStringList builtLanguages()
{
    QStringList languages{QStringLiteral("en")};
    for (const QString& file :
         QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("halcyra_*.qm")}))
        languages << file.sliced(8).chopped(3);
    return languages;
}

// Puts the program in one language, as a start on a desktop in that language would.
void speak(const QString& language)
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    QCOMPARE(installTranslations(*QCoreApplication::instance(), {language}), language);
}

QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Every text of the window that does not fit the box it stands in, whole.
QStringList clippedTexts(QWidget* window)
{
    QStringList clipped;
    const auto note = [&clipped](const QWidget* widget, const QString& text) {
        clipped << QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text);
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        // A line of text may stand a pixel or two taller than its box, as the program's own titles do,
        // without losing anything; a line too long, or one line too many, loses words.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        if (!fits)
            note(label, label->text());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString text = plain(button->text());
        if (!button->isVisibleTo(window) || text.isEmpty())
            continue;
        // The text and a little room on either side, as a button draws it.
        if (button->fontMetrics().horizontalAdvance(text) + 8 > button->width())
            note(button, text);
    }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (frame->isVisibleTo(window) &&
            frame->fontMetrics().horizontalAdvance(frame->title()) + 16 > frame->width())
            note(frame, frame->title());
    }
    // A colour's swatches stand after its value, inside the page and clear of the sign's picture.
    const QWidget* picture = window->findChild<QWidget*>(QStringLiteral("picSunSign"));
    for (const ColourSwatches* swatches : window->findChildren<ColourSwatches*>()) {
        const auto* label = static_cast<const QWidget*>(swatches->parent());
        const QWidget* page = label->parentWidget();
        for (const QRect& swatch : swatches->swatchRects()) {
            if (!page->rect().contains(swatch) ||
                (picture && picture->parentWidget() == page && picture->geometry().intersects(swatch)))
                note(label, QStringLiteral("swatch at %1,%2").arg(swatch.x()).arg(swatch.y()));
        }
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (tabs->tabRect(tabs->count() - 1).right() > tabs->width())
            note(tabs, tabs->tabText(tabs->count() - 1));
    }
    return clipped;
}

bool showsText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return !button->text().isEmpty();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return !frame->title().isEmpty();
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTabBar*>(widget) ||
           qobject_cast<const QMenuBar*>(widget);
}

// Every two texts of the window that stand over each other, apart from a text and a frame around it. Of
// two links that share a place, the one behind is hidden.
QStringList overlappingTexts(QWidget* window)
{
    QList<const QWidget*> texts;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(window) && showsText(widget))
            texts << widget;
    }
    const auto place = [window](const QWidget* widget) {
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    };
    QStringList overlapping;
    for (qsizetype first = 0; first < texts.size(); ++first) {
        for (qsizetype second = first + 1; second < texts.size(); ++second) {
            const QWidget* one = texts[first];
            const QWidget* other = texts[second];
            if (!one->isAncestorOf(other) && !other->isAncestorOf(one) && place(one).intersects(place(other)))
                overlapping << QStringLiteral("%1 over %2").arg(one->objectName(), other->objectName());
        }
    }
    return overlapping;
}

// A text without the marks that set its direction, which are not drawn: those of the translations, and
// the embeddings that pdftotext wraps each right-to-left letter it reads in.
QString withoutDirectionMarks(QString text)
{
    for (const char16_t mark : {u'\u200F', u'\u202A', u'\u202B', u'\u202E', u'\u202C'})
        text.remove(QChar(mark));
    return text;
}

// A text as pdftotext reads it back in the order it was drawn: without the spaces and line breaks, which
// are not drawn but found from the places of the letters, and with each pair of brackets as one, as from
// right to left each is drawn as the other.
QString asExtracted(const QString& text)
{
    // An Arabic letter comes back in the form it is drawn in, at the start, middle or end of its word, and
    // a vowel mark drawn stacked on another, as a shadda with its kasra, in one glyph that names no letter.
    QString drawn = withoutDirectionMarks(text).normalized(QString::NormalizationForm_KC);
    drawn.removeIf([](QChar character) {
        return character.isSpace() || character.category() == QChar::Mark_NonSpacing;
    });
    for (const auto& [opening, closing] : {std::pair{u'[', u']'}, {u'(', u')'}, {u'{', u'}'}, {u'<', u'>'}})
        drawn.replace(QChar(closing), QChar(opening));
    return drawn;
}

// Every caption and value of the reading, the note of a reading on the cusp and the traits' paragraphs
// that the exported document lacks, or has only in part.
QStringList textsMissingFromPdf(const ReadingDocument& document)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("reading.pdf"));
    if (!writeFileContent(path, readingPdf(document)))
        return {QStringLiteral("the PDF could not be written")};
    const QString exported =
        pdfToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    if (exported.isNull())
        return {QStringLiteral("pdftotext is missing or failed: install the Debian package poppler-utils")};
    QStringList texts{document.cuspNote()};
    for (const auto& section : document.sections()) {
        for (const auto& cell : section.cells)
            texts << cell.caption << cell.value;
    }
    for (const auto& trait : document.traits())
        texts << trait.caption << trait.value;
    const QString extracted = asExtracted(exported);
    // A text of runs in both directions, as a right-to-left one whose placeholders' arguments read from
    // left to right, is drawn run by run in the order the runs stand on the line. In a right-to-left
    // line each number is such a run too: "8, 9" stands there as "9 ,8", and the day of a date broken
    // after it ends the first line on the left while its month and year start the next on the right.
    static const QRegularExpression directionMark(QStringLiteral("[\\x{200F}\\x{202E}\\x{202C}]"));
    static const QRegularExpression directionMarkOrNumber(
        QStringLiteral("[\\x{200F}\\x{202E}\\x{202C}]|(?<=\\p{Nd})(?!\\p{Nd})|(?<!\\p{Nd})(?=\\p{Nd})"));
    const QRegularExpression& runEdge =
        document.direction() == Qt::RightToLeft ? directionMarkOrNumber : directionMark;
    QStringList missing;
    for (const QString& text : texts) {
        const QStringList runs = text.split(runEdge, Qt::SkipEmptyParts);
        if (!std::all_of(runs.begin(), runs.end(),
                         [&extracted](const QString& run) { return extracted.contains(asExtracted(run)); }))
            missing << text;
    }
    return missing;
}

QString menuTitle(QWidget* window, const char* name)
{
    return plain(WindowFixture::control<QMenu>(window, QLatin1String(name))->title());
}

} // namespace

// The program in each language it speaks: its windows, its reading, its messages, and what it keeps,
// which stays in English.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { speak(QStringLiteral("en")); }

    // The first of the reader's languages that the program speaks, English included, wins.
    void firstLanguageSpokenWins_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("one") << QStringList{"fr"} << "fr";
        QTest::newRow("a region") << QStringList{"de-AT"} << "de";
        QTest::newRow("right to left") << QStringList{"ar-MA", "fr"} << "ar";
        QTest::newRow("first unknown") << QStringList{"it", "es-MX", "de"} << "es";
        QTest::newRow("English first") << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        // As QLocale::system() lists LANGUAGE=tlh:de and LANGUAGE=xx_YY:fr.
        QTest::newRow("a language Qt does not know") << QStringList{"tlh", "C", "de", "de-DE"} << "de";
        QTest::newRow("a region nobody knows") << QStringList{"xx-YY", "C", "fr"} << "fr";
        QTest::newRow("none known") << QStringList{"it", "pt"} << "en";
    }

    void firstLanguageSpokenWins()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());

        QCOMPARE(installTranslations(*QCoreApplication::instance(), preferred), chosen);
        QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator*>().size(), chosen == "en" ? 0 : 2);
    }

    // A pseudo-language marks each text, keeps what the program and Qt read in it and, in ar_XB alone,
    // lays the windows out from right to left; its dates are English.
    void pseudoLanguagesMarkTheTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("en_XA") << "en_XA" << Qt::LeftToRight;
        QTest::newRow("ar_XB") << "ar_XB" << Qt::RightToLeft;
    }

    void pseudoLanguagesMarkTheTexts()
    {
        QFETCH(QString, language);
        QFETCH(Qt::LayoutDirection, direction);
        speak(language);
        QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1);
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
        WindowFixture fixture;
        auto* input = fixture.load<frmMain>();
        QCOMPARE(input->layoutDirection(), direction);

        const QString english = QStringLiteral("&Get My Halcyra Reading");
        const QString proceed = WindowFixture::control<QAbstractButton>(input, "cmdProceed")->text();
        QVERIFY2(withoutDirectionMarks(proceed).startsWith(QLatin1String("[&G")), qPrintable(proceed));
        QVERIFY2(withoutDirectionMarks(proceed).endsWith(QLatin1Char(']')), qPrintable(proceed));
        QVERIFY2(withoutDirectionMarks(proceed).size() >= english.size() * 1.4, qPrintable(proceed));
        QVERIFY2(!proceed.contains(QLatin1String("My Halcyra")), qPrintable(proceed));
        QCOMPARE(QKeySequence::mnemonic(proceed), QKeySequence(Qt::ALT | Qt::Key_G));
        // Every text of the window is translated, and so marked, but the dates of its lists.
        for (const QWidget* widget : input->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<const QLabel*>(widget);
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            const QString text = label ? label->text() : button ? button->text() : QString();
            QVERIFY2(text.isEmpty() || withoutDirectionMarks(text).startsWith(QLatin1Char('[')),
                     qPrintable(widget->objectName() + QLatin1Char(' ') + text));
        }

        // A file dialog still finds its patterns, and a date its form; the placeholders' arguments read in
        // their own direction.
        const QString filter = QCoreApplication::translate("SavedReading", "Halcyra (*.hcy)");
        QVERIFY2(filter.endsWith(QLatin1String(" (*.hcy)")) &&
                     withoutDirectionMarks(filter).endsWith(QLatin1String("] (*.hcy)")),
                 qPrintable(filter));
        useTimeZone("XST-2");
        auto* result = fixture.load<frmHalcyraResult>();
        result->setReading(readingForBirthDate(QDate(1990, 10, 23)));
        const QString note = WindowFixture::control<QLabel>(result, "lblCusp")->text();
        const QString outsideOverride =
            direction == Qt::RightToLeft ? QStringLiteral("\u202C%1\u202E") : QStringLiteral("%1");
        for (const QString& argument :
             {QStringLiteral("23 October 1990"), QStringLiteral("16:14"), QStringLiteral("18:14")})
            QVERIFY2(note.contains(outsideOverride.arg(argument)), qPrintable(note));
        QVERIFY2(withoutDirectionMarks(note).startsWith(QLatin1String("[")), qPrintable(note));
    }

    // Only LANGUAGE takes a pseudo-language, where it stands among the languages it names: it is no
    // language of a desktop's locale.
    void onlyLanguageTakesAPseudoLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("pseudo");
        QTest::newRow("LANGUAGE") << QStringList{"LANGUAGE=en_XA"} << true;
        QTest::newRow("LANGUAGE, right to left") << QStringList{"LANGUAGE=ar_XB"} << true;
        QTest::newRow("LANGUAGE, after one not spoken") << QStringList{"LANGUAGE=tlh:en_XA"} << true;
        QTest::newRow("LANGUAGE, after one spoken") << QStringList{"LANGUAGE=de:en_XA"} << false;
        QTest::newRow("LANG") << QStringList{"LANG=en_XA"} << false;
        QTest::newRow("LC_ALL") << QStringList{"LC_ALL=ar_XB"} << false;
        QTest::newRow("LC_MESSAGES") << QStringList{"LANG=C.UTF-8", "LC_MESSAGES=en_XA"} << false;
    }

    void onlyLanguageTakesAPseudoLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(bool, pseudo);
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            variables.remove(QLatin1String(name));
        for (const QString& variable : environment)
            variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        QProcess program;
        program.setProcessEnvironment(variables);

        program.start(QStringLiteral(HALCYRA_PROGRAM), {QStringLiteral("--help")});

        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(help.contains(QString::fromUtf8("[Îñţëŕîöŕ-ðëšîĝñ ŕëáðîñĝš")) == pseudo, qPrintable(help));
    }

    void windowsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("inputWindow"); // File menu, proceed button, name label, February
        QTest::addColumn<QString>("nameMissing");
        QTest::addColumn<QStringList>(
            "resultWindow"); // Back button, a caption, the sign, a paragraph's start
        QTest::addColumn<QString>("aboutButton");
        QTest::addColumn<QString>("farewellHeading");

        QTest::newRow("English") << QStringLiteral("en")
                                 << QStringList{"File", "Get My Halcyra Reading", "Name", "February"}
                                 << QStringLiteral("Please Enter Your Name")
                                 << QStringList{"Back", "Lucky Color", "AQUARIUS",
                                                "You are magnetic in nature"}
                                 << QStringLiteral("OK") << QStringLiteral("Refer A Friend");
        QTest::newRow("German") << QStringLiteral("de")
                                << QStringList{"Datei", "Meine Deutung anzeigen", "Name", "Februar"}
                                << QStringLiteral("Bitte gib deinen Namen ein.")
                                << QStringList{"Zurück", "Glücksfarbe", "WASSERMANN",
                                               "Du hast eine magnetische"}
                                << QStringLiteral("OK") << QStringLiteral("Freunde werben");
        QTest::newRow("French") << QStringLiteral("fr")
                                << QStringList{"Fichier", "Voir mon analyse Halcyra", "Nom", "Février"}
                                << QStringLiteral("Veuillez saisir votre nom.")
                                << QStringList{"Retour", "Couleur chance", "VERSEAU", "Vous avez"}
                                << QStringLiteral("OK") << QStringLiteral("Invitez un ami");
        QTest::newRow("Spanish") << QStringLiteral("es")
                                 << QStringList{"Archivo", "Ver mi lectura Halcyra", "Nombre", "Febrero"}
                                 << QStringLiteral("Escribe tu nombre")
                                 << QStringList{"Volver", "Color de suerte", "ACUARIO",
                                                "Tienes un magnetismo"}
                                 << QStringLiteral("Aceptar") << QStringLiteral("Recomiéndanos");
        QTest::newRow("Arabic") << QStringLiteral("ar")
                                << QStringList{"ملف", "اعرض قراءتي من Halcyra", "الاسم", "فبراير"}
                                << QStringLiteral("يُرجى إدخال اسمك.")
                                << QStringList{"رجوع", "لون الحظ", "الدلو", "أنت جذاب بطبعك"}
                                << QStringLiteral("موافق") << QStringLiteral("ادعُ صديقًا");
    }

    void windowsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, inputWindow);
        QFETCH(QString, nameMissing);
        QFETCH(QStringList, resultWindow);
        QFETCH(QString, aboutButton);
        QFETCH(QString, farewellHeading);
        speak(language);
        WindowFixture fixture;

        auto* input = fixture.load<frmMain>();
        QCOMPARE(menuTitle(input, "mnuFile"), inputWindow[0]);
        QCOMPARE(plain(WindowFixture::control<QAbstractButton>(input, "cmdProceed")->text()), inputWindow[1]);
        QCOMPARE(WindowFixture::control<QLabel>(input, "Label1")->text(), inputWindow[2]);
        QCOMPARE(WindowFixture::control<QComboBox>(input, "cboMonth")->itemText(1), inputWindow[3]);
        QSignalSpy rejected(input, &frmMain::inputRejected);
        WindowFixture::click(input, QStringLiteral("cmdProceed"));
        QCOMPARE(rejected.last().at(0).value<InputRejection>().message, nameMissing);

        auto* result = fixture.load<frmHalcyraResult>();
        result->setReading(*readingOf(QStringLiteral("Aquarius")));
        QCOMPARE(plain(WindowFixture::control<QAbstractButton>(result, "cmdBack")->text()), resultWindow[0]);
        QCOMPARE(WindowFixture::control<QLabel>(result, "lblCaption(4)")->text(), resultWindow[1]);
        QCOMPARE(WindowFixture::control<QLabel>(result, "lblResult(0)")->text(), resultWindow[2]);
        QVERIFY2(WindowFixture::control<QPlainTextEdit>(result, "txtTraits(0)")
                     ->toPlainText()
                     .startsWith(resultWindow[3]),
                 qPrintable(WindowFixture::control<QPlainTextEdit>(result, "txtTraits(0)")->toPlainText()));

        auto* about = fixture.load<frmAbout>();
        QCOMPARE(plain(WindowFixture::control<QAbstractButton>(about, "cmdOK")->text()), aboutButton);
        auto* farewell = fixture.load<frmExitScreen>();
        QCOMPARE(WindowFixture::control<QGroupBox>(farewell, "Frame2")->title(), farewellHeading);
    }

    // The month list shows the language's names; a reading goes by the month's number, so that
    // 5 February is Aquarius in every language.
    void monthListPassesTheEnglishName_data() { languages(); }
    void monthListPassesTheEnglishName()
    {
        QFETCH(QString, language);
        speak(language);
        WindowFixture fixture;
        auto* input = fixture.load<frmMain>();
        QSignalSpy asked(input, &frmMain::readingRequested);
        WindowFixture::control<QLineEdit>(input, "txtName")->setText(QStringLiteral("Ada"));
        WindowFixture::control<QComboBox>(input, "cboDate")->setCurrentIndex(4);
        WindowFixture::control<QComboBox>(input, "cboMonth")->setCurrentIndex(1);

        WindowFixture::click(input, QStringLiteral("cmdProceed"));

        QCOMPARE(asked.size(), 1);
        const auto reading = asked.first().at(0).value<Reading>();
        QCOMPARE(reading.birthDate, QDate(1900, 2, 5));
        QCOMPARE(reading.sign->englishName(), QStringLiteral("Aquarius"));
    }

    // A reading is kept as its English sign name, whatever the language it was read in, and opens in
    // another language showing its sign in that one.
    void savedBytesAreTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("openedIn");
        QTest::addColumn<QString>("signShown");
        for (const QString& language : builtLanguages())
            QTest::addRow("%s, opened in en", qPrintable(language)) << language << "en"
                                                                    << "AQUARIUS";
        QTest::newRow("en, opened in ar") << "en"
                                          << "ar"
                                          << "الدلو";
    }

    void savedBytesAreTheSameInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, openedIn);
        QFETCH(QString, signShown);
        speak(language);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kept.hcy"));
        {
            ProgramFixture fixture;
            auto* result = fixture.askForReading(5, 2);
            fixture.desktop.chosenFiles << path;

            ProgramFixture::click(result, QStringLiteral("cmdSave"));
        }

        QCOMPARE(fileContent(path), QByteArray("Hx|hyp|z\r\n"));
        QCOMPARE(readSavedReading(path)->englishName(), QStringLiteral("Aquarius"));
        speak(openedIn);
        ProgramFixture opening;
        opening.controller.StartProgram();
        opening.desktop.chosenFiles << path;
        QVERIFY(ProgramFixture::click(opening.loaded<frmMain>(), QStringLiteral("cmdOpen")));
        ProgramFixture::processDeletes();
        QCOMPARE(ProgramFixture::control<QLabel>(opening.loaded<frmHalcyraResult>(),
                                                 QStringLiteral("lblResult(0)"))
                     ->text(),
                 signShown);
    }

    // A reading on the cusp says so, and offers the other sign, in the reader's language; the month and
    // the signs are the language's too.
    void theCuspSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("link");
        QTest::newRow("English")
            << "en"
            << "Born on the cusp: the Sun moved from Libra into Scorpio on 23 October 1990 "
               "at 16:14 UTC (18:14 here)."
            << "Read the Scorpio reading";
        QTest::newRow("German")
            << "de"
            << "An der Grenze zweier Sternzeichen geboren: Die Sonne wechselte am 23. Oktober "
               "1990 um 16:14 UTC (18:14 Uhr Ortszeit) vom Zeichen Waage ins Zeichen Skorpion."
            << "Die Deutung für Skorpion lesen";
        QTest::newRow("French") << "fr"
                                << QString::fromUtf8(
                                       "Vous êtes né(e) sur la cuspide\u00a0: le Soleil est passé du "
                                       "signe Balance au signe Scorpion le 23 octobre 1990 à 16:14 "
                                       "UTC (18:14 heure locale).")
                                << "Lire l'analyse du signe Scorpion";
        QTest::newRow("Spanish")
            << "es"
            << "Naciste en la cúspide: el Sol pasó de Libra a Escorpio el 23 de octubre de "
               "1990 a las 16:14 UTC (18:14 hora local)."
            << "Leer la lectura de Escorpio";
        // The months and digits are the ones QLocale gives Arabic.
        QTest::newRow("Arabic")
            << "ar"
            << "وُلدتَ على الحافة بين برجين: انتقلت الشمس من برج الميزان إلى برج العقرب في "
               "٢٣ أكتوبر ١٩٩٠ الساعة ١٦:١٤ بالتوقيت العالمي المنسق (١٨:١٤ بالتوقيت المحلي)."
            << "اقرأ قراءة برج العقرب";
    }

    void theCuspSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, note);
        QFETCH(QString, link);
        speak(language);
        useTimeZone("XST-2");
        WindowFixture fixture;
        auto* result = fixture.load<frmHalcyraResult>();

        result->setReading(readingForBirthDate(QDate(1990, 10, 23)));

        QCOMPARE(WindowFixture::control<QLabel>(result, "lblCusp")->text(), note);
        QCOMPARE(WindowFixture::control<QLabel>(result, "lblOtherSign")->text(), link);
    }

    void exportSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << "en"
                                 << QStringList{"Halcyra reading: Aquarius", "AQUARIUS", "Lucky Color"};
        QTest::newRow("German") << "de" << QStringList{"Wassermann", "WASSERMANN", "Glücksfarbe"};
        QTest::newRow("French") << "fr" << QStringList{"Verseau", "VERSEAU", "Couleur chance"};
        QTest::newRow("Spanish") << "es" << QStringList{"Acuario", "ACUARIO", "Color de suerte"};
        QTest::newRow("Arabic") << "ar" << QStringList{"قراءة Halcyra: الدلو", "الدلو", "لون الحظ"};
    }

    void exportSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        speak(language);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("reading.pdf"));
        const auto document = documentOf(QStringLiteral("Aquarius"));
        QVERIFY(writeFileContent(path, readingPdf(*document)));

        const QString info = pdfToolOutput(QStringLiteral("pdfinfo"), {path});
        HALCYRA_NEEDS_PDF_TOOL(info, "pdfinfo");
        QVERIFY2(info.contains(texts[0]), qPrintable(info));
        // Shaped Arabic reads back as its presentation forms, the letters as they are drawn, which are
        // the same letters to Unicode's compatibility decomposition.
        const QString text = pdfToolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                                 .normalized(QString::NormalizationForm_KC);
        for (const QString& shown : texts.mid(1))
            QVERIFY2(text.contains(shown), qPrintable(shown));
        QVERIFY(document->plainText().contains(texts[2]));
    }

    // Qt's own buttons come from Qt's translations, and so does the direction the windows are laid out in.
    void qtButtonsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("English") << "en"
                                 << "Yes"
                                 << "No" << Qt::LeftToRight;
        QTest::newRow("German") << "de"
                                << "Ja"
                                << "Nein" << Qt::LeftToRight;
        QTest::newRow("French") << "fr"
                                << "Oui"
                                << "Non" << Qt::LeftToRight;
        QTest::newRow("Spanish") << "es"
                                 << "Sí"
                                 << "No" << Qt::LeftToRight;
        QTest::newRow("Arabic") << "ar"
                                << "نعم"
                                << "لا" << Qt::RightToLeft;
    }

    void qtButtonsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(Qt::LayoutDirection, direction);
        speak(language);
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
        QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(plain(box.button(QMessageBox::Yes)->text()), yes);
        QCOMPARE(plain(box.button(QMessageBox::No)->text()), no);
        QCOMPARE(box.layoutDirection(), direction);
    }

    // Every translated text fits its box whole: the windows keep their sizes in every language.
    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("sign");
        for (const QString& language : builtLanguages()) {
            for (const char* window : {"frmMain", "frmAbout"})
                QTest::addRow("%s, %s", qPrintable(language), window) << language << window << QString();
            // The input window's other promotional link, in the place of the first.
            QTest::addRow("%s, frmMain, co-brand", qPrintable(language)) << language << "frmMain"
                                                                         << "co-brand";
            // The farewell draws one of four appeals.
            for (int appeal = 0; appeal < 4; ++appeal)
                QTest::addRow("%s, frmExitScreen, appeal %d", qPrintable(language), appeal + 1)
                    << language << "frmExitScreen" << QString::number(appeal);
            for (const Sign& sign : signs())
                QTest::addRow("%s, %s", qPrintable(language), sign.name)
                    << language << "frmHalcyraResult" << sign.englishName();
            // The longest cusp note: the Sun moving from Sagittarius into Capricorn.
            QTest::addRow("%s, on the cusp", qPrintable(language))
                << language << "frmHalcyraResult" << QStringLiteral("1990-12-22");
            // The reading as exported, for each sign and on the cusp.
            for (const Sign& sign : signs())
                QTest::addRow("%s, %s, exported", qPrintable(language), sign.name)
                    << language << "pdf" << sign.englishName();
            QTest::addRow("%s, on the cusp, exported", qPrintable(language))
                << language << "pdf" << QStringLiteral("1990-12-22");
        }
    }

    void everyTextFits()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, sign);
        // The face that the fontconfig file of the run stands in for Verdana, where the run names one.
        if (const QString family = qEnvironmentVariable("HALCYRA_TEXT_FAMILY"); !family.isEmpty())
            QCOMPARE(QFontInfo(FormStyle::verdana(9)).family(), family);
        speak(language);
        WindowFixture fixture;
        QWidget* shown = nullptr;
        const QDate onTheCusp = QDate::fromString(sign, Qt::ISODate);
        if (window == QLatin1String("pdf")) {
            useTimeZone("XST-2");
            const QStringList missing = textsMissingFromPdf(
                ReadingDocument(onTheCusp.isValid() ? readingForBirthDate(onTheCusp) : *readingOf(sign)));
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
            return;
        }
        if (window == QLatin1String("frmHalcyraResult")) {
            useTimeZone("XST-2");
            auto* result = fixture.load<frmHalcyraResult>();
            result->setReading(onTheCusp.isValid() ? readingForBirthDate(onTheCusp) : *readingOf(sign));
            // Laid out as it shows.
            QVERIFY(fixture.show(result));
            auto* tabs = WindowFixture::control<QTabBar>(result, "TS");
            QStringList clipped;
            for (const int page : {0, 1}) {
                tabs->setCurrentIndex(page);
                clipped << clippedTexts(result) << overlappingTexts(result);
            }
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
            return;
        }
        if (window == QLatin1String("frmExitScreen")) {
            auto* farewell = fixture.load<frmExitScreen>();
            farewell->showAppeal(sign.toInt());
            shown = fixture.show(farewell);
        } else {
            shown = fixture.showNamed<frmMain, frmAbout>(window);
        }
        QVERIFY(shown);
        if (sign == QLatin1String("co-brand"))
            static_cast<frmMain*>(shown)->bringToFront(BrandLabel::CoBrand);
        const QStringList clipped = clippedTexts(shown) + overlappingTexts(shown);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

private:
    void languages()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : builtLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
