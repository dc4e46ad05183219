#pragma once

#include "widgets/formhooks.h"

#include <QDialog>

class modHelp;

// The about window: the product's name, version and purpose, and two of the maker's pages.
class frmAbout : public QDialog, public FormHooks
{
    Q_OBJECT

public:
    explicit frmAbout(const modHelp& help);

private slots:
    void cmdOK_Click();
};
