#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <Qt>

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QWidget;

// A window's design in twips, 1440 to the inch, turned into pixels at the window's logical dpi, so that it
// grows with the text when the dpi or Qt's scaling grows; and kept inside Qt layouts as least sizes,
// margins and insets rather than places: at today's texts and font the controls stand where the design
// puts them, and a longer text or a larger font grows a row, a box or a button, and the window with it.
// Layouts mirror right to left by themselves; a layout's own left and right margins do not, so insets are
// given as the design draws them, left to right, and their sides become spacings in a row, which mirror.
class TwipsLayout
{
public:
    explicit TwipsLayout(const QWidget* window);

    int x(int twips) const;
    int y(int twips) const;
    QRect rect(int left, int top, int width, int height) const;
    QSize size(int width, int height) const;

    // Rows of a grid that start at the design's tops, from firstRow on: each row at least as tall as from
    // its top to the next one's, so the last top given is where the rows end. The grid's spacing is left to
    // the caller (none, for rows set this way).
    void setRowTops(QGridLayout* grid, const QList<int>& tops, int firstRow = 0) const;

    // A row holding just the control or the layout, inset from the row's edges by the margins (pixels).
    static QHBoxLayout* insetRow(const QMargins& margins, QWidget* control, Qt::Alignment alignment = {});
    static QHBoxLayout* insetRow(const QMargins& margins, QLayout* inner);
    // Adds the control to the layout, inset from the layout's sides by the margins (pixels).
    static void addInset(QBoxLayout* layout, QWidget* control, const QMargins& margins,
                         Qt::Alignment alignment = {});

    // Lays the frame's controls out with the layout, the margins (pixels) from the frame's outer edges,
    // whatever room the frame's caption and border take within them. Should the caption take more, it
    // keeps it.
    static void setFrameLayout(QWidget* frame, QLayout* layout, const QMargins& fromEdges);

    // Buttons of the design's size, or all as much larger as the longest text needs, so that buttons that
    // stand together stay alike.
    static void sizeButtons(const QList<QPushButton*>& buttons, QSize designed);

private:
    int m_dpiX;
    int m_dpiY;
};
