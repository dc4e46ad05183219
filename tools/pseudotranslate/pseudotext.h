#pragma once

#include <QString>

// One English text of the program as a pseudo-language shows it: about 40 % longer, with accented
// letters in place of plain ones and brackets where it starts and ends, "[Ñámë ~]", so that a text cut
// short, run together with another or never translated shows at a glance. What the program or Qt reads
// in a text stays as it is: placeholders (%1, %n, %L1), the letter after a mnemonic's '&', HTML tags and
// entities, line breaks, a file dialog's patterns "(*.hcy)" and a text that is a date format.
//
// A right-to-left one also overrides the direction of each line, so that its letters read from right to
// left, and lets each placeholder's argument read in its own direction.
enum class PseudoDirection
{
    LeftToRight,
    RightToLeft,
};

QString pseudoText(const QString& english, PseudoDirection direction);
