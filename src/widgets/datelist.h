#pragma once

#include <QComboBox>

// A drop-down list of the birth date. Its drop-down part, a window of its own that would otherwise take
// the desktop's colours, follows the list's palette.
//
// To a screen reader it stays a plain list, which Qt names on Linux by the entry it holds. What the list
// is for is its description, which Orca says after the entry. A label relation would not do: a list with
// a label is announced by the label alone, without its entry.
class DateList : public QComboBox
{
    Q_OBJECT

public:
    DateList(const QString& purpose, QWidget* parent);

    void showPopup() override;
    // Room for the widest entry in the field the style draws it in, and no more.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
