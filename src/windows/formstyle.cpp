#include "formstyle.h"

#include "windows/artwork.h"
#include "windows/linklabel.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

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

void Twips::placeSized(QWidget* control, int left, int top) const
{
    control->move(x(left), y(top));
    control->adjustSize();
}

void applyApplicationStyle()
{
    // Fusion draws buttons, lists and frames in the palette's colours; some desktop styles do not.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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
    window->setWindowTitle(QStringLiteral("Halcyra v1.0"));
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
