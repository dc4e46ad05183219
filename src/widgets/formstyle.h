#pragma once

#include <QColor>
#include <QFont>

class LinkLabel;
class QMainWindow;
class QPushButton;
class QWidget;

// The look shared by the program's windows. Their design's sizes in twips are TwipsLayout's.
namespace FormStyle {

inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Teal{0, 192, 192};
inline const QColor DarkTeal{0, 168, 168};
inline const QColor Cyan{0, 255, 255};
inline const QColor Grey{128, 128, 128};
inline const QColor LightGrey{192, 192, 192};
inline const QColor DarkGrey{64, 64, 64};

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

// Centres the window on its screen when it first shows, at the size its layout then gives it: a window
// built and kept hidden, as the farewell is while the reader goes from one window to another, is not laid
// out for nothing.
void centreOnFirstShow(QWidget* window);

void styleGreyButton(QPushButton* button, qreal pointSize);

} // namespace FormStyle
