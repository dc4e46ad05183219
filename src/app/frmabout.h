#pragma once

#include <QDialog>

class Program;

// The about window: the product's name, version and purpose, and two of the maker's pages.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(Program& program);

    // Escape, like "OK" and the close box, unloads the window.
    void reject() override;

private slots:
    void cmdOK_Click();

private:
    Program& m_program;
};
