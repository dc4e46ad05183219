#include "frmmain.h"

#include "signs/sunsign.h"
#include "widgets/datelist.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "widgets/promotexts.h"
#include "windows/readingmenus.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using namespace FormStyle;

namespace {

constexpr int FirstYear = 1900;
constexpr int LastYear = 2050;

QLabel* makeLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(verdana(8.25));
    setForeground(label, DarkTeal);
    return label;
}

// The entry fields are dark grey with teal text, their drop-down lists too.
void styleEntryField(QWidget* field, const char* name)
{
    field->setObjectName(QLatin1String(name));
    field->setFont(typingFont());
    QPalette palette = field->palette();
    for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, DarkGrey);
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, DarkTeal);
    field->setPalette(palette);
}

} // namespace

frmMain::frmMain()
{
    setUpWindow(this, QStringLiteral("frmMain"));
    buildMenus();
    buildControls();
    fillDateLists();
    setFixedClientSize(this, Twips(this).size(7515, 5685));
    centreOnScreen(this);
}

void frmMain::buildMenus()
{
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* mnuExit = mnuFile->addAction(tr("E&xit"), this, &frmMain::mnuExit_Click);
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    addHelpAndDonateMenus(
        this, [this](WebPage page) { emit linkActivated(page); }, [this] { emit aboutRequested(); });
}

void frmMain::buildControls()
{
    const Twips twips(this);

    QWidget* client = addBlackClientArea(this);

    auto* Label14 =
        addTealLink(tr("Join the discussions on the Orvane Forum"), client, QStringLiteral("Label14"));
    twips.place(Label14, 1342, 30, 4830, 195);
    connect(Label14, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::Home); });

    auto* Label3 =
        addTealLink(tr("Visit us now at %1").arg(mainSiteHost()), client, QStringLiteral("Label3"));
    twips.place(Label3, 1522, 240, 4470, 195);
    connect(Label3, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::Home); });

    auto* Label4 = new QLabel(tr("Halcyra tells you more about the interior design styles that suit "
                                 "people of each zodiac sign: their design style and signature, "
                                 "their favourite colours and the other design attributes that "
                                 "make a home feel like their own."),
                              client);
    Label4->setObjectName(QStringLiteral("Label4(0)"));
    Label4->setFont(verdana(8.25, true));
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4->setWordWrap(true);
    setForeground(Label4, DarkTeal);
    twips.place(Label4, 90, 720, 7320, 1035);

    cmdOpen = new QPushButton(tr("&Open Previously Saved Reading"), client);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    styleGreyButton(cmdOpen, 9.75);
    twips.place(cmdOpen, 1335, 1920, 4845, 705);
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::openRequested);

    auto* fraDetails = new QGroupBox(client);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    fraDetails->setFont(verdana(8.25, true));
    // Titled once it has its font: a frame measures its title in the font it has at the time, which
    // loaded the client area's regular font before the window was shown only to measure it once more.
    fraDetails->setTitle(tr("Personal Details"));
    setForeground(fraDetails, DarkTeal);
    twips.place(fraDetails, 1335, 2820, 4845, 1335);

    QLabel* Label1 = makeLabel(tr("Name"), fraDetails, "Label1");
    // Right-aligned next to its field, with room to its left for a longer word than "Name".
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    twips.place(Label1, 180, 480, 795, 195);
    txtName = new QLineEdit(fraDetails);
    styleEntryField(txtName, "txtName");
    // The label names the field to a screen reader, which then says "Name" once.
    Label1->setBuddy(txtName);
    twips.place(txtName, 1050, 390, 3705, 345);

    twips.place(makeLabel(tr("Birth Day", "label before the three date lists"), fraDetails, "Label2"), 180,
                930, 810, 195);
    cboDate = new DateList(tr("Birth Day"), fraDetails);
    styleEntryField(cboDate, "cboDate");
    twips.place(cboDate, 1050, 840, 1100, 315);
    cboMonth = new DateList(tr("Birth Month"), fraDetails);
    styleEntryField(cboMonth, "cboMonth");
    twips.place(cboMonth, 2148, 840, 1305, 315);
    cboYear = new DateList(tr("Birth Year"), fraDetails);
    styleEntryField(cboYear, "cboYear");
    twips.place(cboYear, 3450, 840, 1305, 315);

    cmdProceed = new QPushButton(tr("&Get My Halcyra Reading"), client);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    styleGreyButton(cmdProceed, 8.25);
    twips.place(cmdProceed, 1335, 4320, 4845, 375);
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);

    auto* fraFullBrand = new QGroupBox(client);
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    twips.place(fraFullBrand, 0, 4800, 7425, 855);

    // Both labels cover the same rectangle; the one in front is the one seen and clicked.
    lblCobrand = addTealLink(PromoTexts::coBrandInvitation(), fraFullBrand, QStringLiteral("lblCobrand"));
    lblFullBrand =
        addTealLink(PromoTexts::fullBrandInvitation(), fraFullBrand, QStringLiteral("lblFullBrand"));
    for (QLabel* label : {lblCobrand, lblFullBrand}) {
        label->setWordWrap(true);
        setBackground(label, Black);
        twips.place(label, 120, 165, 7185, 615);
    }
    connect(lblCobrand, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::CoBrand); });
    connect(lblFullBrand, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::FullBrand); });

    setTabOrder(txtName, cboDate);
    setTabOrder(cboDate, cboMonth);
    setTabOrder(cboMonth, cboYear);
    setTabOrder(cboYear, cmdProceed);
    setTabOrder(cmdProceed, cmdOpen);
    // The links follow the window's own fields and buttons.
    setTabOrder(cmdOpen, Label14);
    setTabOrder(Label14, Label3);
    setTabOrder(Label3, lblFullBrand);
    setTabOrder(lblFullBrand, lblCobrand);
    bringToFront(BrandLabel::FullBrand);
    txtName->setFocus();
}

void frmMain::fillDateLists()
{
    // Each list is filled in one go, in less than half the time of adding one entry at a time.
    const auto numbers = [](int first, int last) {
        QStringList entries;
        entries.reserve(last - first + 1);
        for (int number = first; number <= last; ++number)
            entries.append(QString::number(number));
        return entries;
    };
    cboDate->addItems(numbers(1, 31));
    // The list shows the months in the reader's language; a reading is asked for by the English name.
    cboMonth->addItems(shownMonthNames());
    cboYear->addItems(numbers(FirstYear, LastYear));
    cboDate->setCurrentIndex(0);
    cboMonth->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    emit closing();
    QMainWindow::closeEvent(event);
}

void frmMain::bringToFront(BrandLabel label)
{
    LinkLabel* front = nullptr;
    if (label == BrandLabel::FullBrand)
        front = lblFullBrand;
    else if (label == BrandLabel::CoBrand)
        front = lblCobrand;
    if (!front)
        return;
    front->raise();
    // The label behind is hidden too, which changes nothing on screen but keeps it from the focus
    // order and from a screen reader, which would read it out as if it could be seen.
    for (LinkLabel* link : {lblFullBrand, lblCobrand})
        link->setVisible(link == front);
}

bool frmMain::ValidateInput()
{
    const auto rejection = checkReadingInput(txtName->text(), cboDate->currentIndex(),
                                             cboMonth->currentIndex(), cboYear->currentText().toInt());
    if (!rejection)
        return true;
    emit inputRejected(*rejection);
    if (rejection->nameMissing)
        txtName->setFocus();
    return false;
}

void frmMain::cmdProceed_Click()
{
    if (!ValidateInput())
        return;
    const QDate birthDate(cboYear->currentText().toInt(), cboMonth->currentIndex() + 1,
                          cboDate->currentIndex() + 1);
    emit readingRequested(readingForBirthDate(birthDate));
}

void frmMain::mnuExit_Click()
{
    // Closing is how the window ends, whether by the close box or the menu.
    close();
}
