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
    program.StartProgram();
    auto* input = loaded<frmMain>();
    control<QLineEdit>(input, QStringLiteral("txtName"))->setText(QStringLiteral("Ada"));
    control<QComboBox>(input, QStringLiteral("cboDate"))->setCurrentIndex(day - 1);
    control<QComboBox>(input, QStringLiteral("cboMonth"))->setCurrentIndex(month - 1);
    click(input, QStringLiteral("cmdProceed"));
    return loaded<frmHalcyraResult>();
}
