#include "formstyle.h"

#include "widgets/artwork.h"
#include "widgets/linklabel.h"
#include "widgets/programstyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

// Verdana where it is installed. Where it is not, fontconfig stands the desktop's sans-serif face in for
// it, as it files Verdana under sans-serif; but a font asked for by a family that is not installed has
// Qt ask fontconfig for all that family's stand-ins first: 1.2 M instructions at every start with only
// DejaVu installed, 2.3 M with a score of font families, more with more. The generic
// "Sans Serif" gets the same face, and it is the family of Qt's own default font on a desktop that sets
// no font of its own, whose stand-ins Qt has asked for already; elsewhere it costs what Verdana's did.
// (Measured with the Qt that ProgramStyle::MeasuredWithQt names.)
QString verdanaFamily()
{
    static const QString family =
        QFontDatabase::families().contains(QStringLiteral("Verdana"), Qt::CaseInsensitive)
            ? QStringLiteral("Verdana")
            : QStringLiteral("Sans Serif");
    return family;
}

} // namespace

namespace FormStyle {

void applyApplicationStyle()
{
    QApplication::setStyle(new ProgramStyle);
}

QFont verdana(qreal pointSize, bool bold, bool underline)
{
    QFont font(verdanaFamily());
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

namespace {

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

// Centres its window as the window first shows, at the size its texts then give it.
class CentringOnFirstShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            centreOnScreen(static_cast<QWidget*>(watched));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void centreOnFirstShow(QWidget* window)
{
    window->installEventFilter(new CentringOnFirstShow(window));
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
