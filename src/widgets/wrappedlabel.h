#pragma once

#include "widgets/layoutsizes.h"

#include <QLabel>

// A paragraph: a label whose text wraps to the width its layout gives it (see
// LayoutSizes::wrapToLayoutWidth), measured only at that width.
class WrappedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    LayoutSizes::LastHeightForWidth m_height;
};
