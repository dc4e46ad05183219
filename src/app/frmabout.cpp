#include "frmabout.h"

#include "app/program.h"
#include "windows/formstyle.h"

#include <QLabel>
#include <QPushButton>

using namespace FormStyle;

frmAbout::frmAbout(Program& program)
    : m_program(program)
{
    setUpWindow(this, QStringLiteral("frmAbout"));
    setFont(verdana(8.25));
    setBackground(this, Black);

    const Twips twips(this);
    auto* Label2 = new QLabel(QStringLiteral("Halcyra v1.0"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(verdana(12, true));
    setForeground(Label2, Grey);
    twips.place(Label2, 750, 120, 4425, 270);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    styleGreyButton(cmdOK, 8.25);
    twips.place(cmdOK, 4875, 2640, 1260, 345);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    cmdOK->setFocus();

    setFixedClientSize(this, twips.size(6225, 3045));
    centreOnScreen(this);
}

void frmAbout::reject()
{
    cmdOK_Click();
}

void frmAbout::cmdOK_Click()
{
    m_program.forms().unload(this);
}
