#pragma once

#include <QWidget>

class Program;

// The farewell window that closing a reading window leads to. Closing it ends the program.
class frmExitScreen : public QWidget
{
    Q_OBJECT

public:
    explicit frmExitScreen(Program& program);

    void Form_Load();
    void Form_Unload();

private slots:
    void cmdClose_Click();

private:
    Program& m_program;
};
