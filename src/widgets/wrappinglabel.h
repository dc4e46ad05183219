#pragma once

#include <QLabel>

// A word-wrapped label whose width comes from its layout rather than from its text: it asks for its
// minimum width, wraps its text to whatever width the layout gives it and grows in height to hold it.
// A plain QLabel asks for the width of some eighty characters, which would widen the whole window
// whenever its text grew.
class WrappingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrappingLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
