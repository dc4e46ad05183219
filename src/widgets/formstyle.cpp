#include "formstyle.h"

#include "widgets/artwork.h"
#include "widgets/linklabel.h"

#include <algorithm>
#include <functional>
#include <QApplication>
#include <QCoreApplication>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <vector>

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

// Where Fusion reads the border of a frame from.
const QString FrameBorderFile =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// Fusion, except that a menu bar's overflow arrow is read only when a menu bar shows it. Qt reads that
// arrow from PNG files whenever a menu bar is made, loading every image format plugin to find the
// files' type; the windows' menus always fit, and reading it cost a twentieth of the time to the input
// window. A frame's border, which Fusion reads from a PNG file too, is read without the plugins.
class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        // Of the option, Fusion's arrows depend only on the layout direction; the widget they are for
        // does not count.
        const QPointer<QStyle> fusion(baseStyle());
        const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
        return QIcon(new DeferredIconEngine([fusion, which, direction] {
            QStyleOption directed;
            directed.direction = direction;
            return fusion ? fusion->standardIcon(which, &directed) : QIcon();
        }));
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        // A frame's caption stands in from the frame's left edge, where Fusion puts it right on it.
        if (control == CC_GroupBox && (part == SC_GroupBoxLabel || part == SC_GroupBoxCheckBox) &&
            !rect.isEmpty())
            rect.translate(option->direction == Qt::RightToLeft ? -FrameCaptionInset : FrameCaptionInset, 0);
        return rect;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameGroupBox) {
            drawFrameBorder(option, painter, widget);
            return;
        }
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != PE_PanelButtonCommand || !button) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Fusion keeps each bevel it draws under the cache key of the button's palette, and every
        // button's palette is an object of its own, so each new window drew all its bevels afresh:
        // a tenth of the time a reading took to show. Buttons in the same colours share one palette
        // object here, and so one drawn bevel.
        QStyleOptionButton shared = *button;
        shared.palette = sharedBevelPalette(button->palette);
        QProxyStyle::drawPrimitive(element, &shared, painter, widget);
    }

private:
    // A frame's border as Fusion draws it, from the picture it draws it from. Fusion reads the picture
    // by its file name alone, and Qt tells a file's type by loading every image format plugin there is:
    // a quarter of a megabyte, and time, the first time a frame is drawn. Here it is read as the PNG
    // it is.
    void drawFrameBorder(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        if (m_frameBorder.isNull()) {
            QImageReader reader(FrameBorderFile, "png");
            reader.setAutoDetectImageFormat(false);
            m_frameBorder = QPixmap::fromImage(reader.read());
        }
        // Fusion's own margins: a frame without a title or a check box starts just below its top.
        constexpr int TopMargin = 3;
        const auto* frame = qobject_cast<const QGroupBox*>(widget);
        const int top =
            frame && !frame->isCheckable() && frame->title().isEmpty()
                ? TopMargin
                : qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                      TopMargin;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), m_frameBorder);
    }

    QPalette sharedBevelPalette(const QPalette& palette) const
    {
        auto known = std::find(m_bevelPalettes.cbegin(), m_bevelPalettes.cend(), palette);
        if (known == m_bevelPalettes.cend())
            known = m_bevelPalettes.insert(known, palette);
        QPalette shared = *known;
        shared.setCurrentColorGroup(palette.currentColorGroup());
        return shared;
    }

    // The windows use a handful of button colours, so the list stays short.
    mutable std::vector<QPalette> m_bevelPalettes;
    mutable QPixmap m_frameBorder;
};

} // namespace

namespace FormStyle {

int twipsToPixels(int twips, int logicalDpi)
{
    return (twips * logicalDpi + 720) / 1440;
}

Twips::Twips(const QWidget* window)
    : m_dpiX(window->logicalDpiX())
    , m_dpiY(window->logicalDpiY())
{}

QRect Twips::rect(int left, int top, int width, int height) const
{
    return {x(left), y(top), x(width), y(height)};
}

QSize Twips::size(int width, int height) const
{
    return {x(width), y(height)};
}

void Twips::place(QWidget* control, int left, int top, int width, int height) const
{
    control->setGeometry(rect(left, top, width, height));
}

void Twips::placeSized(QLabel* label, int left, int top) const
{
    label->move(x(left), y(top));
    fitToText(label);
}

void applyApplicationStyle()
{
    // Fusion draws buttons, lists and frames in the palette's colours; some desktop styles do not.
    QApplication::setStyle(new ProgramStyle);
}

QFont verdana(qreal pointSize, bool bold, bool underline)
{
    // Where Verdana is missing the font system picks its nearest substitute.
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont typingFont()
{
    return verdana(8.25);
}

void setForeground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void useSystemColours(QWidget* widget)
{
    QPalette palette = QApplication::palette();
    // A palette with no role of its own would be taken as none, and the window's colours would stay.
    palette.setResolveMask(~QPalette::ResolveMask(0));
    widget->setPalette(palette);
}

void setUpWindow(QWidget* window, const QString& name, Qt::WindowFlags extraButtons)
{
    window->setObjectName(name);
    window->setWindowTitle(QStringLiteral("Halcyra v%1").arg(QCoreApplication::applicationVersion()));
    const Qt::WindowFlags type = window->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | extraButtons);
    window->setWindowIcon(Artwork::programIcon());
}

QWidget* addBlackClientArea(QMainWindow* window)
{
    auto* client = new QWidget(window);
    client->setFont(verdana(8.25));
    setBackground(client, Black);
    window->setCentralWidget(client);
    return client;
}

LinkLabel* addTealLink(const QString& text, QWidget* parent, const QString& name)
{
    auto* label = new LinkLabel(text, parent);
    label->setObjectName(name);
    label->setFont(verdana(8.25, true, true));
    label->setAlignment(Qt::AlignCenter);
    setForeground(label, Teal);
    return label;
}

void fitToText(QLabel* label)
{
    Q_ASSERT(!label->wordWrap() && label->frameWidth() == 0 && label->margin() == 0);
    // As QLabel measures a label that does not wrap: in a box far larger than the text, left-aligned.
    const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000),
                                                         Qt::AlignLeft | Qt::TextExpandTabs, label->text());
    const QMargins margins = label->contentsMargins();
    label->resize(text.size().grownBy(margins).expandedTo(label->minimumSize()));
}

void setFixedClientSize(QWidget* window, QSize clientSize)
{
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    if (mainWindow && mainWindow->centralWidget()) {
        // The menu bar comes on top of the client area, at whatever height the style gives it.
        mainWindow->centralWidget()->setFixedSize(clientSize);
        mainWindow->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        window->setFixedSize(clientSize);
    }
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A window whose layout fixes its size has that size only once the layout has run.
    if (QLayout* layout = window->layout())
        layout->activate();
    window->move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen->availableGeometry())
            .topLeft());
}

void styleGreyButton(QPushButton* button, qreal pointSize)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, LightGrey);
    palette.setColor(QPalette::ButtonText, Black);
    button->setPalette(palette);
    button->setFont(verdana(pointSize, true));
}

} // namespace FormStyle
