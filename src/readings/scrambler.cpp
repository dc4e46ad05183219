#include "scrambler.h"

namespace {

constexpr qsizetype LongestText = 32767;

QString shifted(const QString& text, int shift)
{
    if (text.size() > LongestText)
        return {};
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        const int code = character.unicode() <= 0xFF ? character.unicode() : '?';
        const int moved = code + shift;
        if (moved >= 0 && moved <= 0xFF)
            result.append(QChar(moved));
    }
    return result;
}

} // namespace

QString ScrambleText(const QString& text)
{
    return shifted(text, ScrambleOffset);
}

QString UnscrambleText(const QString& text)
{
    return shifted(text, -ScrambleOffset);
}
