#pragma once

#include <QHash>
#include <QWidget>

class LinkLabel;
class Program;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The farewell window that closing a reading window leads to: an appeal to visit the maker's forum,
// links to the maker's pages and a form that refers the program to a friend. Closing it ends the
// program.
class frmExitScreen : public QWidget
{
    Q_OBJECT

public:
    explicit frmExitScreen(Program& program);

    void Form_Load();
    void Form_Unload();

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

    Program& m_program;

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
