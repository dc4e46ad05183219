#include "pseudotext.h"

#include <QHash>
#include <QRegularExpression>

namespace {

const QChar RightToLeftMark(0x200F);
const QChar RightToLeftOverride(0x202E);
const QChar PopDirectionalFormatting(0x202C);

QChar accented(QChar letter)
{
    static const QHash<QChar, QChar> accents = [] {
        const QString plain = QStringLiteral("abcdefghijklnopqrstuvwxyzABCDEFGHIJKLNOPQRSTUVWXYZ");
        const QString marked = QStringLiteral("áƀçðëƒĝĥîĵķļñöþǫŕšţûṽŵẋýžÅƁÇÐËƑĜĤÎĴĶĻÑÖÞǪŔŠŢÛṼŴẊÝŽ");
        QHash<QChar, QChar> table;
        for (qsizetype i = 0; i < plain.size(); ++i)
            table.insert(plain[i], marked[i]);
        return table;
    }();
    return accents.value(letter, letter);
}

// A text that only names the fields of a date or a time, such as "d MMMM yyyy", which QDate::toString()
// reads: its letters are the fields, and it must stay as it is for dates to read at all.
bool isDateFormat(const QString& text)
{
    static const QRegularExpression fields(
        QStringLiteral("^(?:d{1,4}|M{1,4}|yyyy|yy|HH?|hh?|mm?|ss?|zzz|z|AP|ap|[ .,:/-])+$"));
    static const QRegularExpression separator(QStringLiteral("[ .,:/-]"));
    return fields.match(text).hasMatch() && text.contains(separator);
}

// What a translation must keep as it is, where a text goes on at: a placeholder, a
// mnemonic's '&' with its letter or a literal "&&", an HTML entity or tag. Its length, or 0.
qsizetype keptLength(const QString& text, qsizetype at, bool* placeholder)
{
    static const QRegularExpression kept(QStringLiteral("(?:(%L?(?:\\d{1,2}|n))|&#\\d+;|&#x[0-9A-Fa-f]+;|"
                                                        "&[A-Za-z][A-Za-z0-9]*;|&.|<[^<>]*>)"));
    const auto match =
        kept.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch())
        return 0;
    *placeholder = match.capturedLength(1) > 0;
    return match.capturedLength(0);
}

// Padding of the given length in words of a few letters, as a real language's longer text would be:
// one unbroken run would be a single word four tenths as long as the text, which no line can wrap.
QString padding(qsizetype length)
{
    constexpr qsizetype WordLength = 8;
    QString padded(length, QLatin1Char('~'));
    for (qsizetype at = WordLength; at < length - 1; at += WordLength + 1)
        padded[at] = QLatin1Char(' ');
    return padded;
}

} // namespace

QString pseudoText(const QString& english, PseudoDirection direction)
{
    if (english.isEmpty() || isDateFormat(english))
        return english;
    // A file dialog reads its patterns from the parentheses that end a filter's name.
    static const QRegularExpression patterns(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)$"));
    const auto patternsMatch = patterns.match(english);
    const QString body = patternsMatch.hasMatch() ? english.left(patternsMatch.capturedStart()) : english;
    const QString tail = patternsMatch.hasMatch() ? patternsMatch.captured() : QString();

    const bool rightToLeft = direction == PseudoDirection::RightToLeft;
    // Each line is a paragraph of its own, where an override ends; the mark makes it a right-to-left one
    // wherever it is shown, and the placeholders' arguments stand outside the override.
    const QString openLine = rightToLeft ? QString(RightToLeftMark) + RightToLeftOverride : QString();
    const QString closeLine = rightToLeft ? QString(PopDirectionalFormatting) : QString();

    QString pseudo = openLine + QLatin1Char('[');
    for (qsizetype at = 0; at < body.size();) {
        bool placeholder = false;
        if (const qsizetype length = keptLength(body, at, &placeholder)) {
            const QString kept = body.mid(at, length);
            pseudo += placeholder
                          ? closeLine + kept + (rightToLeft ? QString(RightToLeftOverride) : QString())
                          : kept;
            at += length;
        } else if (body[at] == QLatin1Char('\n') || body[at] == QLatin1Char('\r')) {
            pseudo += closeLine + body[at] + openLine;
            ++at;
        } else {
            pseudo += accented(body[at]);
            ++at;
        }
    }
    // About 40 % longer, the brackets and the space before the padding included.
    const qsizetype longer = (english.size() * 4 + 9) / 10;
    pseudo +=
        QLatin1Char(' ') + padding(qMax<qsizetype>(1, longer - 3)) + QLatin1Char(']') + closeLine + tail;
    pseudo.replace(QString(RightToLeftOverride) + PopDirectionalFormatting, QString());
    return pseudo;
}
