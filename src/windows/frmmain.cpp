#include "frmmain.h"

#include "signs/sunsign.h"
#include "widgets/datelist.h"
#include "widgets/enterpressesbuttons.h"
#include "widgets/fittinglabel.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "widgets/promotexts.h"
#include "widgets/twipslayout.h"
#include "windows/readingmenus.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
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
    // The window takes the size of its layout: the design's at today's texts, more for longer ones.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    letEnterPressFocusedButtons(this);
    centreOnFirstShow(this);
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
    const TwipsLayout twips(this);

    QWidget* client = addBlackClientArea(this);

    auto* Label14 =
        addTealLink(tr("Join the discussions on the Orvane Forum"), client, QStringLiteral("Label14"));
    Label14->setMinimumSize(twips.size(4830, 195));
    connect(Label14, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::Home); });

    auto* Label3 =
        addTealLink(tr("Visit us now at %1").arg(mainSiteHost()), client, QStringLiteral("Label3"));
    Label3->setMinimumSize(twips.size(4470, 195));
    connect(Label3, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::Home); });

    auto* Label4 = new FittingLabel(tr("Halcyra tells you more about the interior design styles that suit "
                                       "people of each zodiac sign: their design style and signature, "
                                       "their favourite colours and the other design attributes that "
                                       "make a home feel like their own."),
                                    client);
    Label4->setObjectName(QStringLiteral("Label4(0)"));
    Label4->wrapInBox();
    Label4->setFont(verdana(8.25, true));
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4->setMinimumHeight(twips.y(1035));
    setForeground(Label4, DarkTeal);

    cmdOpen = new QPushButton(tr("&Open Previously Saved Reading"), client);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    styleGreyButton(cmdOpen, 9.75);
    cmdOpen->setMinimumSize(twips.size(4845, 705));
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::openRequested);

    QGroupBox* fraDetails = buildDetails(twips, client);

    cmdProceed = new QPushButton(tr("&Get My Halcyra Reading"), client);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    styleGreyButton(cmdProceed, 8.25);
    cmdProceed->setMinimumSize(twips.size(4845, 375));
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);

    QGroupBox* fraFullBrand = buildPromotions(twips, client);

    // One column, centred, with the design's gaps between its controls (each from the twips of the
    // control above to those of the one below). The paragraph and the promotions span the window.
    auto* column = new QVBoxLayout(client);
    column->setSpacing(0);
    column->setContentsMargins(0, twips.y(30), 0, twips.y(5685 - 5655));
    column->addStrut(twips.x(7515));
    column->addWidget(Label14, 0, Qt::AlignHCenter);
    column->addSpacing(twips.y(240 - 225));
    column->addWidget(Label3, 0, Qt::AlignHCenter);
    column->addSpacing(twips.y(720 - 435));
    TwipsLayout::addInset(column, Label4, {twips.x(90), 0, twips.x(7515 - 7410), 0});
    column->addSpacing(twips.y(1920 - 1755));
    column->addWidget(cmdOpen, 0, Qt::AlignHCenter);
    column->addSpacing(twips.y(2820 - 2625));
    column->addWidget(fraDetails, 0, Qt::AlignHCenter);
    column->addSpacing(twips.y(4320 - 4155));
    column->addWidget(cmdProceed, 0, Qt::AlignHCenter);
    column->addSpacing(twips.y(4800 - 4695));
    TwipsLayout::addInset(column, fraFullBrand, {0, 0, twips.x(7515 - 7425), 0});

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

QGroupBox* frmMain::buildDetails(const TwipsLayout& twips, QWidget* client)
{
    auto* fraDetails = new QGroupBox(client);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    fraDetails->setFont(verdana(8.25, true));
    // Titled once it has its font: a frame measures its title in the font it has at the time, which
    // loaded the client area's regular font before the window was shown only to measure it once more.
    fraDetails->setTitle(tr("Personal Details"));
    setForeground(fraDetails, DarkTeal);
    fraDetails->setMinimumWidth(twips.x(4845));

    QLabel* Label1 = makeLabel(tr("Name"), fraDetails, "Label1");
    // Right-aligned next to its field, however much longer than "Name" the word is.
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtName = new QLineEdit(fraDetails);
    styleEntryField(txtName, "txtName");
    txtName->setMinimumHeight(twips.y(345));
    // The label names the field to a screen reader, which then says "Name" once.
    Label1->setBuddy(txtName);

    QLabel* Label2 = makeLabel(tr("Birth Day", "label before the three date lists"), fraDetails, "Label2");
    cboDate = new DateList(tr("Birth Day"), fraDetails);
    styleEntryField(cboDate, "cboDate");
    cboDate->setMinimumSize(twips.size(1100, 315));
    cboMonth = new DateList(tr("Birth Month"), fraDetails);
    styleEntryField(cboMonth, "cboMonth");
    cboMonth->setMinimumSize(twips.size(1305, 315));
    cboYear = new DateList(tr("Birth Year"), fraDetails);
    styleEntryField(cboYear, "cboYear");
    cboYear->setMinimumSize(twips.size(1305, 315));

    // The three lists stand edge to edge under the name, as one date.
    auto* date = new QHBoxLayout;
    date->setSpacing(0);
    for (QComboBox* list : {cboDate, cboMonth, cboYear})
        date->addWidget(list);

    auto* details = new QGridLayout;
    details->setHorizontalSpacing(twips.x(1050) - twips.x(180 + 810));
    details->setVerticalSpacing(twips.y(840) - twips.y(390 + 345));
    details->setColumnMinimumWidth(0, twips.x(810));
    details->addWidget(Label1, 0, 0, Qt::AlignVCenter);
    details->addWidget(txtName, 0, 1);
    details->addWidget(Label2, 1, 0, Qt::AlignVCenter);
    details->addLayout(date, 1, 1);
    TwipsLayout::setFrameLayout(fraDetails, details,
                                {twips.x(180), twips.y(390), twips.x(4845 - 4755), twips.y(1335 - 1155)});
    return fraDetails;
}

QGroupBox* frmMain::buildPromotions(const TwipsLayout& twips, QWidget* client)
{
    auto* fraFullBrand = new QGroupBox(client);
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));

    lblCobrand = addTealLink(PromoTexts::coBrandInvitation(), fraFullBrand, QStringLiteral("lblCobrand"));
    lblFullBrand =
        addTealLink(PromoTexts::fullBrandInvitation(), fraFullBrand, QStringLiteral("lblFullBrand"));
    // Both take the same place, one at a time. The one hidden is left out of the layout, which so
    // measures only the one shown; a stacked layout would measure both, again at every turn.
    auto* place = new QGridLayout;
    for (LinkLabel* label : {lblCobrand, lblFullBrand}) {
        label->wrapInBox();
        label->setMinimumHeight(twips.y(615));
        setBackground(label, Black);
        place->addWidget(label, 0, 0);
    }
    TwipsLayout::setFrameLayout(fraFullBrand, place,
                                {twips.x(120), twips.y(165), twips.x(120), twips.y(855 - 780)});
    connect(lblCobrand, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::CoBrand); });
    connect(lblFullBrand, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::FullBrand); });
    return fraFullBrand;
}

void frmMain::fillDateLists()
{
    // Numbers as the language writes them, in its own digits where it has them, and without the
    // separator that would make 1990 "1,990". A date is read by the positions in the lists.
    QLocale language;
    language.setNumberOptions(QLocale::OmitGroupSeparator);
    // Each list is filled in one go, in less than half the time of adding one entry at a time.
    const auto numbers = [&language](int first, int last) {
        QStringList entries;
        entries.reserve(last - first + 1);
        for (int number = first; number <= last; ++number)
            entries.append(language.toString(number));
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

int frmMain::chosenYear() const
{
    return FirstYear + cboYear->currentIndex();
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
    // The label behind is hidden, which keeps it from the mouse, from the focus order and from a screen
    // reader, which would read it out as if it could be seen.
    for (LinkLabel* link : {lblFullBrand, lblCobrand})
        link->setVisible(link == front);
}

bool frmMain::ValidateInput()
{
    const auto rejection =
        checkReadingInput(txtName->text(), cboDate->currentIndex(), cboMonth->currentIndex(), chosenYear());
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
    const QDate birthDate(chosenYear(), cboMonth->currentIndex() + 1, cboDate->currentIndex() + 1);
    emit readingRequested(readingForBirthDate(birthDate));
}

void frmMain::mnuExit_Click()
{
    // Closing is how the window ends, whether by the close box or the menu.
    close();
}
