#include "programfixture.h"

#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QComboBox>
#include <QLineEdit>

ProgramFixture::~ProgramFixture()
{
    processDeletes();
}

frmHalcyraResult* ProgramFixture::askForReading(int day, int month)
{
    controller.StartProgram();
    auto* input = loaded<frmMain>();
    control<QLineEdit>(input, QStringLiteral("txtName"))->setText(QStringLiteral("Ada"));
    control<QComboBox>(input, QStringLiteral("cboDate"))->setCurrentIndex(day - 1);
    control<QComboBox>(input, QStringLiteral("cboMonth"))->setCurrentIndex(month - 1);
    click(input, QStringLiteral("cmdProceed"));
    return loaded<frmHalcyraResult>();
}

QMainWindow* ProgramFixture::readingWindow(bool result)
{
    if (result)
        return askForReading(5, 2);
    controller.StartProgram();
    return loaded<frmMain>();
}
