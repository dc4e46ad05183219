#pragma once

#include "widgets/layoutsizes.h"

#include <QLabel>

// A label that opens something when clicked: underlined, with a pointing hand over it. It can also be
// reached with Tab and opened with Enter or Space, shows a focus mark while it has the focus, and is a
// link to a screen reader.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // Has a screen reader say the link again, as it says a link that takes the focus: for a link whose
    // text changes while the user is on it.
    void announceAgain();

    // Measured as a paragraph when it wraps to its layout's width (LayoutSizes::wrapToLayoutWidth).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    LayoutSizes::LastHeightForWidth m_height;
};
