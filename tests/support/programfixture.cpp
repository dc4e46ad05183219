#include "programfixture.h"

#include "app/frmexitscreen.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

ProgramFixture::~ProgramFixture()
{
    processDeletes();
}

frmHalcyraResult* ProgramFixture::askForReading(int day, int month)
{
    program.StartProgram();
    auto* input = loaded<frmMain>();
    control<QLineEdit>(input, QStringLiteral("txtName"))->setText(QStringLiteral("Ada"));
    control<QComboBox>(input, QStringLiteral("cboDate"))->setCurrentIndex(day - 1);
    control<QComboBox>(input, QStringLiteral("cboMonth"))->setCurrentIndex(month - 1);
    click(input, QStringLiteral("cmdProceed"));
    return loaded<frmHalcyraResult>();
}

QWidget* ProgramFixture::showWindow(const QString& name)
{
    if (name == QLatin1String("frmHalcyraResult"))
        return askForReading(5, 2);
    program.StartProgram();
    auto* input = loaded<frmMain>();
    if (name == QLatin1String("frmAbout")) {
        click(input, QStringLiteral("mnuAbout"));
        return QApplication::activeModalWidget();
    }
    if (name == QLatin1String("frmExitScreen")) {
        input->close();
        return loaded<frmExitScreen>();
    }
    return name == QLatin1String("frmMain") ? input : nullptr;
}

void ProgramFixture::processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList ProgramFixture::tabOrder(QWidget* window)
{
    QStringList order;
    QWidget* const first = window->focusWidget();
    QWidget* widget = first;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) && widget->isEnabled())
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return order;
}

bool ProgramFixture::click(QWidget* window, const QString& name)
{
    if (auto* action = control<QAction>(window, name)) {
        action->trigger();
        return true;
    }
    if (auto* button = control<QAbstractButton>(window, name)) {
        button->click();
        return true;
    }
    if (auto* widget = control<QWidget>(window, name)) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        return true;
    }
    return false;
}
