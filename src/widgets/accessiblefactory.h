#pragma once

#include <QAccessible>

// Has Qt hand a screen reader an Interface for every widget of class Widget. Qt finds the factory by
// the class name, so Widget must declare Q_OBJECT. Call it from Widget's constructor: the first call
// installs the factory, and every later one does nothing.
template <class Widget, class Interface>
void useAccessibleInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className == QLatin1String(Widget::staticMetaObject.className()))
                return new Interface(static_cast<Widget*>(object));
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}
