// A build step that makes a pseudo-language's Qt Linguist file from the program's English texts, as
// lupdate lists them, for lrelease to compile (see src/CMakeLists.txt):
//
//   halcyra_pseudotranslate en_XA|ar_XB ENGLISH.ts OUTPUT.ts
//
// Every text is translated by pseudoText(), each numerus form alike. In ar_XB Qt lays the windows out
// from right to left, as it does for a language that QT_LAYOUT_DIRECTION translates as "RTL".

#include "pseudotext.h"

#include <cstdio>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Each pseudo-language that main accepts maps to one of these: the direction that is passed to
// pseudoText() and chosen for the layout text, and how many numerusform elements each plural
// message gets.
struct PseudoLanguage
{
    PseudoDirection direction;
    int numerusForms; // as many as the language's plural rules ask lrelease for
};

// Holds only what the output repeats from one English message; any translation already in the
// English file is skipped, and numerus is set only when the attribute is exactly "yes".
struct Message
{
    bool numerus = false;
    QString source;
    QString comment;
    QString extraComment;
};

// Contexts and their messages keep the English file's order, and pseudoTranslation() writes them
// back in that order.
struct Context
{
    QString name;
    QList<Message> messages;
};

// Qt's own text whose translation, "RTL" or "LTR", sets the layout direction; a message counts as
// this text only when both its context name and its source match.
const QString LayoutContext = QStringLiteral("QGuiApplication");
const QString LayoutDirection = QStringLiteral("QT_LAYOUT_DIRECTION");

// An element's text, with the control characters that lupdate writes as <byte value="xd"/>.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    // Nested elements are consumed whole by skipCurrentElement(), so the first EndElement seen
    // here closes the element whose text is being read.
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("byte")) {
                const QString value = xml.attributes().value(QLatin1String("value")).toString();
                // A value starting with 'x' is hexadecimal and any other value is decimal: "xd"
                // and "13" both give U+000D; a value that fails to parse gives U+0000.
                text += QChar(value.startsWith(QLatin1Char('x')) ? value.mid(1).toUShort(nullptr, 16)
                                                                 : value.toUShort());
            }
            // Other nested elements are dropped together with their text.
            xml.skipCurrentElement();
        }
    }
    return text;
}

// Looks at start elements at any depth: a <name> or <message> attaches to the last <context>
// opened and is ignored before any context; on an XML error the contexts read so far are returned
// and *error is set.
QList<Context> readMessages(QFile& file, QString* error)
{
    QList<Context> contexts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("context")) {
            contexts.append(Context());
        } else if (xml.name() == QLatin1String("name") && !contexts.isEmpty()) {
            contexts.last().name = xml.readElementText();
        } else if (xml.name() == QLatin1String("message") && !contexts.isEmpty()) {
            Message message;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // Returns false at the message's end element, so this loop consumes the whole message,
            // its translation included.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source"))
                    message.source = readText(xml);
                else if (xml.name() == QLatin1String("comment"))
                    message.comment = readText(xml);
                else if (xml.name() == QLatin1String("extracomment"))
                    message.extraComment = readText(xml);
                else
                    xml.skipCurrentElement();
            }
            contexts.last().messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return contexts;
}

// An element's text, with control characters as lupdate writes them, as XML would turn a raw "\r" into
// a line feed.
void writeText(QXmlStreamWriter& xml, const QString& element, const QString& text)
{
    xml.writeStartElement(element);
    qsizetype runStart = 0;
    // The loop runs one step past the end so that the last run of plain text is flushed; for
    // "a\rb" it writes "a", then <byte value="xd"/>, then "b", which readText() reads back as the
    // same three characters.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        const bool control = at < text.size() && text[at].unicode() < 0x20 && text[at] != QLatin1Char('\n') &&
                             text[at] != QLatin1Char('\t');
        if (!control && at < text.size())
            continue;
        xml.writeCharacters(text.mid(runStart, at - runStart));
        if (control) {
            xml.writeEmptyElement(QStringLiteral("byte"));
            xml.writeAttribute(QStringLiteral("value"), QStringLiteral("x%1").arg(text[at].unicode(), 0, 16));
        }
        runStart = at + 1;
    }
    xml.writeEndElement();
}

void writeMessage(QXmlStreamWriter& xml, const Message& message, const QString& translation, int numerusForms)
{
    xml.writeStartElement(QStringLiteral("message"));
    if (message.numerus)
        xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
    writeText(xml, QStringLiteral("source"), message.source);
    // The comments go through writeTextElement(), so a control character in them is not written as
    // a byte element.
    if (!message.comment.isEmpty())
        xml.writeTextElement(QStringLiteral("comment"), message.comment);
    if (!message.extraComment.isEmpty())
        xml.writeTextElement(QStringLiteral("extracomment"), message.extraComment);
    if (message.numerus) {
        xml.writeStartElement(QStringLiteral("translation"));
        // Each form gets the same text, because pseudoText() keeps %n, so every plural form still
        // shows the count.
        for (int form = 0; form < numerusForms; ++form)
            writeText(xml, QStringLiteral("numerusform"), translation);
        xml.writeEndElement();
    } else {
        writeText(xml, QStringLiteral("translation"), translation);
    }
    xml.writeEndElement();
}

// The whole document is built in memory, so main writes nothing when reading fails, and the output
// file is replaced only by a complete document.
QByteArray pseudoTranslation(const QList<Context>& contexts, const QString& language,
                             const PseudoLanguage& pseudo)
{
    const QString layout =
        pseudo.direction == PseudoDirection::RightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR");
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), language);
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    bool layoutWritten = false;
    for (const Context& context : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context.name);
        for (const Message& message : context.messages) {
            const bool isLayout = context.name == LayoutContext && message.source == LayoutDirection;
            // Remembers whether the English file already held the layout text, so it is written
            // once, with "RTL" or "LTR" instead of a pseudo-text.
            layoutWritten = layoutWritten || isLayout;
            writeMessage(xml, message, isLayout ? layout : pseudoText(message.source, pseudo.direction),
                         pseudo.numerusForms);
        }
        xml.writeEndElement();
    }
    // Qt reads the direction of the windows from this text of its own, which the program's sources lack.
    if (!layoutWritten) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), LayoutContext);
        Message message;
        message.source = LayoutDirection;
        // The added message has no comments and is not numerus, so it gets a single translation.
        writeMessage(xml, message, layout, pseudo.numerusForms);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

int fail(const QString& message)
{
    // Returns 1 so that main can return it directly and the build sees a nonzero exit status.
    std::fprintf(stderr, "halcyra_pseudotranslate: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The keys are the only first arguments accepted, and they are also written as the TS file's
    // language attribute.
    const QHash<QString, PseudoLanguage> languages{
        {QStringLiteral("en_XA"), {PseudoDirection::LeftToRight, 2}},
        {QStringLiteral("ar_XB"), {PseudoDirection::RightToLeft, 6}},
    };
    // The list begins with the program's name, so four entries mean exactly three arguments.
    if (arguments.size() != 4 || !languages.contains(arguments[1]))
        return fail(QStringLiteral("usage: halcyra_pseudotranslate en_XA|ar_XB ENGLISH.ts OUTPUT.ts"));

    QFile english(arguments[2]);
    if (!english.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(arguments[2], english.errorString()));
    QString error;
    const QList<Context> contexts = readMessages(english, &error);
    // Only a reported error fails; an English file with no contexts still gives an output that
    // holds just the layout context.
    if (!error.isEmpty())
        return fail(QStringLiteral("%1: %2").arg(arguments[2], error));

    const QByteArray bytes = pseudoTranslation(contexts, arguments[1], languages.value(arguments[1]));
    // QSaveFile replaces OUTPUT.ts only on commit(), so a short write or a failed commit leaves
    // the previous file as it was.
    QSaveFile output(arguments[3]);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() || !output.commit())
        return fail(QStringLiteral("%1: %2").arg(arguments[3], output.errorString()));
    return 0;
}
