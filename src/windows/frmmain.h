#pragma once

#include "platform/links.h"
#include "signs/inputcheck.h"
#include "signs/reading.h"
#include "windows/brandlabel.h"

#include <QMainWindow>

class LinkLabel;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TwipsLayout;

// The input window, where a reading starts: the person's name and birth date, the button that asks
// for the reading and the button that opens a saved one. It says what the user asks by its signals.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    frmMain();

    // Shows one of the two promotional labels that share one place.
    void bringToFront(BrandLabel label);

signals:
    // The entries passed the checks: this is the reading of the date they give.
    void readingRequested(const Reading& reading);
    // The entries did not pass; the message says why. The focus is already where the user mends them.
    void inputRejected(const InputRejection& rejection);
    // Open Previously Saved Reading: a saved reading is to be chosen and shown.
    void openRequested();
    void aboutRequested();
    void linkActivated(WebPage page);
    // The window is closing, whoever closed it.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void cmdProceed_Click();
    void mnuExit_Click();

private:
    void buildMenus();
    void buildControls();
    QGroupBox* buildDetails(const TwipsLayout& twips, QWidget* client);
    QGroupBox* buildPromotions(const TwipsLayout& twips, QWidget* client);
    void fillDateLists();
    // The year by its place in the list, whatever digits the list shows it in.
    int chosenYear() const;
    bool ValidateInput();

    QLineEdit* txtName = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboYear = nullptr;
    QPushButton* cmdProceed = nullptr;
    QPushButton* cmdOpen = nullptr;
    LinkLabel* lblFullBrand = nullptr;
    LinkLabel* lblCobrand = nullptr;
};
