#include "linklabel.h"

#include "widgets/accessiblefactory.h"
#include "widgets/focusmark.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

namespace {

// Announced as a link by its text, with the one action a link has.
class LinkLabelAccessible : public QAccessibleWidget
{
public:
    explicit LinkLabelAccessible(LinkLabel* label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            emit static_cast<LinkLabel*>(widget())->clicked();
    }
};

} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : FittingLabel(text, parent)
{
    useAccessibleInterface<LinkLabel, LinkLabelAccessible>();
    setCursor(Qt::PointingHandCursor);
    // Tab only: a click opens the page at once and has no use for the focus.
    setFocusPolicy(Qt::TabFocus);
}

// Qt's AT-SPI bridge (6.4) reports a changed name without the name, which Orca cannot read, and Orca
// says nothing of a focus event for the element it already has. The link comes back as a new element
// with the focus, which Orca reads whole: its new text, its role and its description.
void LinkLabel::announceAgain()
{
    if (!hasFocus())
        return;
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    FittingLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept();
        return;
    default:
        FittingLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    FittingLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Around the text rather than the whole label, which is often much wider than its text.
    const QRect text = style()->itemTextRect(fontMetrics(), contentsRect(), alignment(), true, this->text());
    drawFocusMark(this, wordWrap() ? contentsRect() : text.adjusted(-2, 0, 2, 0));
}
