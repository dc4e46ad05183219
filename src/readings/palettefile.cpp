#include "palettefile.h"

#include "signs/signcatalogue.h"
#include "signs/signcolours.h"

QByteArray signPalette(int signIndex)
{
    if (signIndex < 0 || signIndex >= SignCount)
        return {};
    // "Columns: 0" leaves the layout of the swatches to the program that shows them, as GIMP's own files
    // do; the "#" line closes the header.
    QString text = QStringLiteral("GIMP Palette\nName: Halcyra %1\nColumns: 0\n#\n")
                       .arg(QLatin1String(signs()[signIndex].name));
    // The channels right-aligned in three places, as GIMP writes them, so that the file reads as a table.
    for (const NamedColour& colour : signColours(signIndex)) {
        text += QStringLiteral("%1 %2 %3\t")
                    .arg(colour.colour.red(), 3)
                    .arg(colour.colour.green(), 3)
                    .arg(colour.colour.blue(), 3) +
                colour.name + QLatin1Char('\n');
    }
    return text.toUtf8();
}
