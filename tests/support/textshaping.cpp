#include "textshaping.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <utility>

namespace {

using Glyphs = QList<std::pair<QList<quint32>, QList<QPointF>>>;

Glyphs layOut(const QString& text, const QFont& font, const QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Glyphs glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs.append({run.glyphIndexes(), run.positions()});
    return glyphs;
}

const QStringList Probes{
    QStringLiteral(u"\u0645\u062d\u0645\u062f"), // Muhammad, whose four letters join
    QStringLiteral("AVATAR Towel"),              // pairs that a font kerns
};

} // namespace

namespace TextShaping {

QStringList unshapedProbes(const QFont& font, const QPaintDevice* device)
{
    QFont unshaped = font;
    unshaped.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    QStringList left;
    for (const QString& probe : Probes) {
        if (layOut(probe, font, device) == layOut(probe, unshaped, device))
            left << probe;
    }
    return left;
}

bool canBeTold()
{
    return unshapedProbes(QFont()).isEmpty();
}

} // namespace TextShaping
