#include "programstyle.h"

#include <functional>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// An icon that is read when it is first drawn or measured, and not before.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> read)
        : m_read(std::move(read))
    {}

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    bool isNull() override { return false; }
    QString iconName() override { return icon().name(); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    // Sizes come in device pixels already.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon& icon()
    {
        if (m_read) {
            m_icon = m_read();
            m_read = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_read;
    QIcon m_icon;
};

// How far a frame's caption stands in from the frame's left edge, in device-independent pixels.
constexpr int FrameCaptionInset = 6;

// Fusion's frame: a faint grey line with a fainter shade inside it, both rounded off at the corners.
const QColor FrameLine{117, 117, 117, 50};
const QColor FrameLineCorner{0, 0, 0, 11};
const QColor FrameShade{0, 0, 0, 7};
const QColor FrameShadeCorner{90, 90, 90, 31};
const QColor FrameInside{0, 0, 0, 3};

// A ring one pixel wide just inside the rectangle, in one colour along its sides and another at its
// four corners.
void fillRing(QPainter* painter, const QRect& rect, const QColor& side, const QColor& corner)
{
    painter->fillRect(QRect(rect.left() + 1, rect.top(), rect.width() - 2, 1), side);
    painter->fillRect(QRect(rect.left() + 1, rect.bottom(), rect.width() - 2, 1), side);
    painter->fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), side);
    painter->fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), side);
    for (const QPoint& point : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        painter->fillRect(QRect(point, QSize(1, 1)), corner);
}

} // namespace

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{}

// Fusion reads a menu bar's overflow arrow from PNG files whenever a menu bar is made, and Qt tells a
// file's type by loading every image format plugin there is (GIF, ICO, JPEG and SVG, with the SVG and
// JPEG libraries). The windows' menus always fit, so the arrow is read only when a menu bar shows it:
// that saves 3.2 M instructions at start-up.
QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // Of the option, Fusion's arrows depend only on the layout direction; the widget they are for does
    // not count.
    const QPointer<QStyle> fusion(baseStyle());
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    return QIcon(new DeferredIconEngine([fusion, which, direction] {
        QStyleOption directed;
        directed.direction = direction;
        return fusion ? fusion->standardIcon(which, &directed) : QIcon();
    }));
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    // A frame's caption stands in from the frame's left edge, where Fusion puts it right on it.
    if (control == CC_GroupBox && (part == SC_GroupBoxLabel || part == SC_GroupBoxCheckBox) &&
        !rect.isEmpty())
        rect.translate(option->direction == Qt::RightToLeft ? -FrameCaptionInset : FrameCaptionInset, 0);
    return rect;
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == PE_FrameGroupBox) {
        drawFrame(option, painter, widget);
        return;
    }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != PE_PanelButtonCommand || !button) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion keeps each bevel it draws under the cache key of the button's palette, and every button's
    // palette is an object of its own, so each new window drew all its bevels afresh. Buttons in the
    // same colours share one palette object here, and so one drawn bevel: that saves 0.2 M instructions
    // at start-up and 0.9 M of the 13 M that showing a reading takes.
    QStyleOptionButton shared = *button;
    shared.palette = sharedBevelPalette(button->palette);
    QProxyStyle::drawPrimitive(element, &shared, painter, widget);
}

// Fusion draws a frame from a PNG file, which Qt reads as it reads the overflow arrow above, with every
// image format plugin: 2.8 M instructions of the start-up. The frame is drawn here in Fusion's colours
// instead, within a few shades of Fusion's at its rounded corners and within one along its sides.
void ProgramStyle::drawFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // Fusion's margins: a frame without a title or a check box starts just below its top.
    constexpr int TopMargin = 3;
    const auto* frame = qobject_cast<const QGroupBox*>(widget);
    const int top =
        frame && !frame->isCheckable() && frame->title().isEmpty()
            ? TopMargin
            : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + TopMargin;
    // The line keeps one pixel clear above and to the left of it, and none to the right or below.
    const QRect line = option->rect.adjusted(1, top + 1, 0, 0);
    if (line.width() < 3 || line.height() < 3)
        return;
    painter->fillRect(line.adjusted(2, 2, -2, -2), FrameInside);
    fillRing(painter, line.adjusted(1, 1, -1, -1), FrameShade, FrameShadeCorner);
    fillRing(painter, line, FrameLine, FrameLineCorner);
}

QPalette ProgramStyle::sharedBevelPalette(const QPalette& palette) const
{
    // The windows use a handful of button colours; should more turn up, the least used one is let go
    // and drawn afresh when it comes back.
    const qsizetype known = m_bevelPalettes.indexOf(palette);
    if (known > 0)
        m_bevelPalettes.move(known, 0);
    else if (known < 0)
        m_bevelPalettes.prepend(palette);
    if (m_bevelPalettes.size() > KeptBevelPalettes)
        m_bevelPalettes.removeLast();
    QPalette shared = m_bevelPalettes.constFirst();
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
}
