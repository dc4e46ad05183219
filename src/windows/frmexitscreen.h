#pragma once

#include "platform/links.h"
#include "windows/referralentries.h"

#include <QHash>
#include <QWidget>

class LinkLabel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The farewell window that closing a reading window leads to: an appeal to visit the maker's forum,
// links to the maker's pages and a form that refers the program to a friend.
class frmExitScreen : public QWidget
{
    Q_OBJECT

public:
    frmExitScreen();

    // Shows the appeal of that number, 0 to FarewellTexts::AppealCount - 1.
    void showAppeal(int number);

signals:
    // The referral form was sent with these entries, exactly as its fields hold them.
    void referralRequested(const ReferralEntries& entries);
    // A space was typed into an e-mail field, which refused it.
    void spaceRefused();
    void linkActivated(WebPage page);
    // The window is closing, whoever closed it: the user is done.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The referral fields' placeholders, the e-mail fields' refusal of spaces, and the message box kept
    // out of sight.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void cmdClose_Click();
    void Check1_Click();
    void lblGoToHome_Click();
    void cmdSubmit_Click();

private:
    QGroupBox* buildReferralForm();
    QGroupBox* buildSoftwareFrame(LinkLabel*& lblGoToHome);
    void keepMessageOutOfSight();
    void clearPlaceholder(QWidget* field);
    void restorePlaceholder(QWidget* field);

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
