#pragma once

#include "widgets/fittinglabel.h"

// A label that opens something when clicked: underlined, with a pointing hand over it. It can also be
// reached with Tab and opened with Enter or Space, shows a focus mark while it has the focus, and is a
// link to a screen reader. It asks for the room its text needs as a FittingLabel does.
class LinkLabel : public FittingLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // Has a screen reader say the link again, as it says a link that takes the focus: for a link whose
    // text changes while the user is on it.
    void announceAgain();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
