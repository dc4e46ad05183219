#pragma once

#include "platform/links.h"

#include <QDialog>

// The about window: the product's name, version and purpose, and two of the maker's pages.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    frmAbout();

signals:
    void linkActivated(WebPage page);
    // The dialog has finished, by OK, Enter, Escape or its close box.
    void closing();

private slots:
    void cmdOK_Click();
};
