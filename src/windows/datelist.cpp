#include "datelist.h"

#include <QAccessibleWidget>

namespace {

class DateListAccessible : public QAccessibleWidget
{
public:
    explicit DateListAccessible(DateList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {}

    // The name stays the list's purpose, as the widget's accessible name gives it; the item it holds is
    // its value.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const DateList*>(widget())->currentText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* dateListAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(DateList::staticMetaObject.className()))
        return new DateListAccessible(static_cast<DateList*>(object));
    return nullptr;
}

} // namespace

DateList::DateList(const QString& accessibleName, QWidget* parent)
    : QComboBox(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(dateListAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAccessibleName(accessibleName);
}
