#pragma once

#include "signs/reading.h"
#include "signs/signcolours.h"

#include <array>
#include <optional>
#include <QList>
#include <QString>

// A reading as a document, apart from any window: what print, PDF, picture and clipboard all give.
// It holds the sign and what follows from it, with the result window's captions in the window's order,
// and nothing about the person; its texts are in the reader's language, as the window shows them, and
// it runs in that language's direction, the application's layout direction when it is made.
class ReadingDocument
{
public:
    struct Cell
    {
        QString caption;
        QString value;
        QList<NamedColour> colours; // for a value that names colours, shown as swatches beside it
    };
    struct Section
    {
        QString name; // the page of the result window it comes from
        QList<Cell> cells;
    };

    explicit ReadingDocument(const Reading& reading);

    static QString heading() { return QStringLiteral("Halcyra"); }
    const Sign& sign() const { return *m_reading.sign; }
    QString shownSignName() const { return m_shownSignName; } // in the reader's language: "Wassermann"
    QString title() const;                                    // "Halcyra reading: Aquarius"
    // On the cusp, the sentence that says so ("Born on the cusp: ..."); otherwise empty.
    QString cuspNote() const { return m_cuspNote; }
    QString picturePath() const { return m_picturePath; } // the sign's drawing, an SVG resource
    // Right to left, the pages put each caption right of its value and the picture left of the heading.
    Qt::LayoutDirection direction() const { return m_direction; }

    // The design page, then the sun-sign page.
    const std::array<Section, 2>& sections() const { return m_sections; }
    // The positive and the negative traits, each a caption and a paragraph.
    const std::array<Cell, 2>& traits() const { return m_traits; }

    // The heading, the note of a reading on the cusp, one "caption: value" line per cell, then the
    // paragraphs under their captions.
    QString plainText() const;
    // The same, with a swatch of each colour beside the value that names it; right to left, marked so.
    QString html() const;

private:
    Reading m_reading;
    QString m_shownSignName;
    QString m_cuspNote;
    QString m_picturePath;
    Qt::LayoutDirection m_direction;
    std::array<Section, 2> m_sections;
    std::array<Cell, 2> m_traits;
};
