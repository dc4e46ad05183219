#pragma once

#include <QMainWindow>

enum class BrandLabel;
class LinkLabel;
class Program;
class QComboBox;
class QLineEdit;
class QPushButton;

// The input window, where a reading starts: the person's name and birth date, the button that asks
// for the reading and the button that opens a saved one.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(Program& program);

    void Form_Load();
    void Form_Unload();

    // Shows one of the two promotional labels that share one place.
    void bringToFront(BrandLabel label);

signals:
    // The user chose a saved reading in the Open dialog; the program checks it and shows it.
    void openReadingRequested(const QString& path);

private slots:
    void cmdProceed_Click();
    void cmdOpen_Click();
    void mnuExit_Click();

private:
    void buildMenus();
    void buildControls();
    bool ValidateInput();

    Program& m_program;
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
