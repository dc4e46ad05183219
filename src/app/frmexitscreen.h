#pragma once

#include "widgets/formhooks.h"

#include <QHash>
#include <QWidget>

class Desktop;
class LinkLabel;
class modHelp;
struct ReferralEntries;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The farewell window that closing a reading window leads to: an appeal to visit the maker's forum,
// links to the maker's pages and a form that refers the program to a friend. Closing it ends the
// program.
class frmExitScreen : public QWidget, public FormHooks
{
    Q_OBJECT

public:
    frmExitScreen(Desktop& desktop, const modHelp& help);

    void Form_Load() override;
    void Form_Unload() override;

signals:
    // The user is done: every window goes, and the program ends.
    void endRequested();
    // The referral form was sent with these entries, exactly as its fields hold them.
    void referralRequested(const ReferralEntries& entries);

protected:
    // The referral fields' placeholders and the e-mail fields' refusal of spaces.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void cmdClose_Click();
    void Check1_Click();
    void lblGoToHome_Click();
    void cmdSubmit_Click();

private:
    void buildReferralForm();
    LinkLabel* buildSoftwareFrame();
    void clearPlaceholder(QWidget* field);
    void restorePlaceholder(QWidget* field);

    Desktop& m_desktop;
    const modHelp& m_help;

    QLabel* Label2 = nullptr;
    QPushButton* Check1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLineEdit* txtFriendName = nullptr;
    QLineEdit* txtFriendEmail = nullptr;
    QPushButton* cmdSubmit = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    // The five referral fields, each with the text that stands for it being left empty.
    QHash<QWidget*, QString> m_placeholders;
};
