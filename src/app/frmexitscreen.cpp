#include "frmexitscreen.h"

#include "app/program.h"
#include "windows/formstyle.h"

#include <QPushButton>

using namespace FormStyle;

frmExitScreen::frmExitScreen(Program& program)
    : m_program(program)
{
    setUpWindow(this, QStringLiteral("frmExitScreen"));
    setBackground(this, White);

    const Twips twips(this);
    auto* cmdClose = new QPushButton(QStringLiteral("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    useSystemColours(cmdClose);
    twips.place(cmdClose, 6000, 2760, 1245, 375);
    connect(cmdClose, &QPushButton::clicked, this, &frmExitScreen::cmdClose_Click);
    cmdClose->setFocus();

    setFixedClientSize(this, twips.size(11115, 4725));
    centreOnScreen(this);
}

void frmExitScreen::Form_Load()
{
    // Above every other window, without taking the focus from the one the user is in.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void frmExitScreen::Form_Unload()
{
    m_program.UnloadAllForms();
}

void frmExitScreen::cmdClose_Click()
{
    m_program.UnloadAllForms();
}
