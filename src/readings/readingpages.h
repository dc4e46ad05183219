#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QRectF>

class QPaintDevice;
class QPainter;
class ReadingDocument;

// A reading laid out on pages, black on white: the heading, the sign's name and picture with the note of
// a reading on the cusp, each page's captions with their values beside them and a swatch of each colour a
// value names after its text, then the two trait paragraphs. A caption never ends a page without its
// value, and a section's name never ends a page without its first value. In a document that runs right
// to left, every place is mirrored and the texts run right to left from the right edge of theirs.
class ReadingPages
{
public:
    struct Text
    {
        int page;
        QRectF rect;
        QFont font;
        QString text;
        QString lines; // the text broken into the lines it is drawn in
    };
    struct Rule
    {
        int page;
        QLineF line;
    };
    struct Swatch
    {
        int page;
        QRectF rect;
        QColor colour;
    };

    // Lays the document out for the device's resolution, on pages whose printable body has the given
    // size in device pixels.
    ReadingPages(const ReadingDocument& document, const QPaintDevice& device, QSizeF body,
                 QFont font = documentFont());

    // The program's default font, at the size a printed page is read at.
    static QFont documentFont();

    int pageCount() const { return m_pageCount; }
    const QList<Text>& texts() const { return m_texts; }
    const QList<Swatch>& swatches() const { return m_swatches; }
    Qt::LayoutDirection direction() const { return m_direction; }
    int picturePage() const { return m_picturePage; }
    QRectF pictureRect() const { return m_pictureRect; }

    // Draws one page with the painter's origin at the top left of the page's body. The sign's picture is
    // played back from its recording, so it stays a drawing, sharp at any resolution.
    void paintPage(QPainter& painter, int page) const;

private:
    class Builder;

    void mirror(qreal width);

    QString m_picturePath;
    Qt::LayoutDirection m_direction;
    QList<Text> m_texts;
    QList<Rule> m_rules;
    QList<Swatch> m_swatches;
    int m_picturePage = 0;
    QRectF m_pictureRect;
    int m_pageCount = 1;
    qreal m_ruleWidth = 1;
    qreal m_swatchBorderWidth = 1;
};
