#pragma once

#include "widgets/formhooks.h"
#include "windows/brandlabel.h"

#include <QMainWindow>

class Desktop;
class LinkLabel;
class modHelp;
class QComboBox;
class QLineEdit;
class QPushButton;

// The input window, where a reading starts: the person's name and birth date, the button that asks
// for the reading and the button that opens a saved one.
class frmMain : public QMainWindow, public FormHooks
{
    Q_OBJECT

public:
    frmMain(Desktop& desktop, const modHelp& help);

    void Form_Load() override;
    void Form_Unload() override;

    // Shows one of the two promotional labels that share one place.
    void bringToFront(BrandLabel label);

signals:
    // The entries passed the checks: the reading of this birthday is to replace this window. The month
    // is its English name, whatever the language of the list.
    void readingRequested(qint16 birthDay, const QString& birthMonthName);
    // The user chose a saved reading in the Open dialog; the program checks it and shows it.
    void openReadingRequested(const QString& path);
    void aboutRequested();
    // The window is being unloaded other than for a reading: the farewell follows.
    void farewellRequested();

private slots:
    void cmdProceed_Click();
    void cmdOpen_Click();
    void mnuExit_Click();

private:
    void buildMenus();
    void buildControls();
    bool ValidateInput();

    Desktop& m_desktop;
    const modHelp& m_help;
    // True while the proceed button's click is being handled: the unload that follows it shows the
    // reading, not the farewell.
    bool m_cmdProceedPressed = false;

    QLineEdit* txtName = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboYear = nullptr;
    QPushButton* cmdProceed = nullptr;
    QPushButton* cmdOpen = nullptr;
    LinkLabel* lblFullBrand = nullptr;
    LinkLabel* lblCobrand = nullptr;
};
