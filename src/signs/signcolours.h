#pragma once

#include "signs/signcatalogue.h"

#include <array>
#include <optional>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The colours a reading names, as values that can be shown or handed to a paint program. The names are
// the English texts of the sign tables, spelled as they stand there.

struct NamedColour
{
    QString name; // as the sign's text spells it: "Perwinkle", "Sea green"
    QColor colour;

    bool operator==(const NamedColour&) const = default;
};

// A colour's name as the reader reads it, in the reader's language.
QString shownColourName(const QString& name);

// The sRGB value of a colour name spelled exactly as in the sign tables; nothing for any other text.
std::optional<QRgb> colourValue(QStringView name);

// The names in one colour cell, in the order named and trimmed: "Burgundy and Black" and
// "Perwinkle , Pearl" each give two. An empty cell gives none.
QStringList colourNames(const QString& cell);

// The cell's colours in the order named. A name without a value is left out rather than shown as some
// colour it is not.
QList<NamedColour> cellColours(const QString& cell);

// The values of a reading that name colours: the design favourite colour, the other favourite colours
// and the lucky colour. Their English texts give the colours, whatever language the text is shown in.
bool namesColours(ReadingValue value);

// A sign's colour cells in the order its colours are listed: the design favourite, the other favourites,
// then the lucky colour, so that a palette opens with the colour the design page leads with. Empty texts
// for an index that is no sign.
std::array<QString, 3> signColourCells(int signIndex);

// A sign's distinct colours across its colour cells, in the order they first appear there. Names that
// differ only in case ("Sea green", "Sea Green") are one colour, listed under the spelling met first.
QList<NamedColour> signColours(int signIndex);
