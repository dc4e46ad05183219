#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class LinkLabel;
class QLabel;
class QMainWindow;
class QPushButton;
class QWidget;

// The look shared by the program's windows. Layouts are kept in twips, 1440 to the inch, and turned
// into pixels at the window's logical dpi, so that they grow with the text when the dpi or Qt's
// scaling grows.
namespace FormStyle {

inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Teal{0, 192, 192};
inline const QColor DarkTeal{0, 168, 168};
inline const QColor Cyan{0, 255, 255};
inline const QColor Grey{128, 128, 128};
inline const QColor LightGrey{192, 192, 192};
inline const QColor DarkGrey{64, 64, 64};

int twipsToPixels(int twips, int logicalDpi);

// Converts the twips of a window's definition at the logical dpi of that window's screen.
class Twips
{
public:
    explicit Twips(const QWidget* window);

    int x(int twips) const { return twipsToPixels(twips, m_dpiX); }
    int y(int twips) const { return twipsToPixels(twips, m_dpiY); }
    QRect rect(int left, int top, int width, int height) const;
    QSize size(int width, int height) const;
    // Places a control at its position in its container.
    void place(QWidget* control, int left, int top, int width, int height) const;
    // Places a label of one line of plain text at the size of its text.
    void placeSized(QLabel* label, int left, int top) const;

private:
    int m_dpiX;
    int m_dpiY;
};

// The program-wide widget style, under which the colours below are honoured on every desktop.
void applyApplicationStyle();

QFont verdana(qreal pointSize, bool bold = false, bool underline = false);
// The font of a field people type into.
QFont typingFont();

void setForeground(QWidget* widget, const QColor& colour);
// Fills the widget's background; widgets without one show their container through.
void setBackground(QWidget* widget, const QColor& colour);
// Gives a control inside a coloured window the desktop's usual colours back.
void useSystemColours(QWidget* widget);

// Names a window and gives it the program's caption and icon, and a fixed border with the given
// title-bar buttons besides the close box.
void setUpWindow(QWidget* window, const QString& name, Qt::WindowFlags extraButtons = {});
// The black client area, in Verdana, of a reading window.
QWidget* addBlackClientArea(QMainWindow* window);
// A teal, bold, centred link, as the reading windows carry them.
LinkLabel* addTealLink(const QString& text, QWidget* parent, const QString& name);
// Gives a link made elsewhere that look and the name.
void styleTealLink(LinkLabel* label, const QString& name);

// Sizes a label of one line of plain text, with no frame or margin, to its text: the size adjustSize()
// gives it, measured once, where QLabel measures the text three times over to work that size out.
void fitToText(QLabel* label);

// Fixes the window at its client size; a main window adds its menu bar above it.
void setFixedClientSize(QWidget* window, QSize clientSize);
void centreOnScreen(QWidget* window);

void styleGreyButton(QPushButton* button, qreal pointSize);

} // namespace FormStyle
