#pragma once

#include <QComboBox>

// A drop-down list of the birth date that a screen reader announces by what it asks for ("Birth Month")
// rather than by the item it holds. Qt names a plain list by its current item on Linux and leaves the
// purpose to a label relation, which only one of the three date lists has room for.
class DateList : public QComboBox
{
    Q_OBJECT

public:
    DateList(const QString& accessibleName, QWidget* parent);
};
