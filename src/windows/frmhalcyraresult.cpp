#include "frmhalcyraresult.h"

#include "signs/cuspnote.h"
#include "signs/modhalcyra.h"
#include "signs/readingcaptions.h"
#include "widgets/artwork.h"
#include "widgets/colourswatches.h"
#include "widgets/enterpressesbuttons.h"
#include "widgets/fittinglabel.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "widgets/pagestack.h"
#include "widgets/promotexts.h"
#include "widgets/twipslayout.h"
#include "windows/readingmenus.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadialGradient>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTextCursor>

using namespace FormStyle;

namespace {

constexpr int DesignTab = 0;

// The names the value labels have always had: "lblResult(10)" shows the design style.
QString indexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QPixmap samplePicture(QSize size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QRadialGradient background(QRectF(picture.rect()).center(), size.width() * 0.75);
    background.setColorAt(0, QColor(150, 96, 48));
    background.setColorAt(1, QColor(48, 24, 8));
    painter.fillRect(picture.rect(), background);
    return picture;
}

// Today's design of the window, in twips: where the tab strip with its pages lies (left, top, width,
// height), and the pages on it; the promotion box under it, with its text; the buttons beside the box.
constexpr int StripRect[] = {30, 300, 9495, 5595};
constexpr int PageRect[] = {127, 650, 9300, 5100};
constexpr int BrandRect[] = {30, 5895, 8265, 855};
constexpr int BrandTextRect[] = {120, 165, 8025, 615};
constexpr int ButtonLeft = 8400;
constexpr int ButtonTops[] = {5975, 6375};
constexpr QSize ButtonSize{1000, 350};
constexpr int ClientHeight = 6780;
// On both pages, the captions' left; on the design page, the width of the boxes across the page, and
// below the paragraphs, the cusp note and its link, for a reading on the cusp.
constexpr int CaptionLeft = 120;
constexpr int DesignBoxWidth = 8955;
constexpr int CuspNoteTop = 4140;
constexpr int CuspNoteHeight = 615;
constexpr int OtherSignTop = 4800;

// A page on the stack that holds it, in the page's colours.
QFrame* makePage(PageStack* stack, const char* name)
{
    auto* page = new QFrame(stack);
    page->setObjectName(QLatin1String(name));
    page->setFrameShape(QFrame::NoFrame);
    setBackground(page, Black);
    // The values' colour: the page's values and traits take it on from the page, captions have their own.
    setForeground(page, Cyan);
    stack->addPage(page);
    return page;
}

// The columns both pages start with: the captions, and the values that stand beside them.
enum PageColumn
{
    Captions,
    CaptionGap,
    Values,
};

// The design page's boxes across the page span the captions and the values; after them comes its far side.
constexpr int DesignAcross = Values + 1;
constexpr int DesignFarSide = Values + 1;

// A page's grid, with the design's margin at the captions' side and at the far side; where the design
// leaves more room at the far side than at the near one, beyond the right of its widest boxes, an empty
// column takes the difference: a layout's margins stay where they are right to left, its columns change
// sides. The values beside the captions start at the design's one left (in twips), and at least a margin
// away from a longer caption.
QGridLayout* makePageGrid(QFrame* page, const TwipsLayout& twips, int top, int valueLeft, int boxesRight,
                          int farColumn)
{
    auto* grid = new QGridLayout(page);
    grid->setSpacing(0);
    const int side = twips.x(CaptionLeft);
    grid->setContentsMargins(side, top, side, 0);
    grid->setColumnMinimumWidth(Captions, twips.x(valueLeft) - side - side);
    grid->setColumnMinimumWidth(CaptionGap, side);
    // More room than the page needs goes to the values.
    grid->setColumnStretch(Values, 1);
    grid->setColumnMinimumWidth(farColumn, twips.x(PageRect[2]) - boxesRight - side);
    return grid;
}

QPushButton* makeGreyButton(QWidget* parent, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    styleGreyButton(button, 8.25);
    return button;
}

} // namespace

frmHalcyraResult::frmHalcyraResult()
{
    setUpWindow(this, QStringLiteral("frmHalcyraResult"), Qt::WindowMinimizeButtonHint);
    buildMenus();
    buildControls();
    // The window takes the size its controls ask for, in any language and at any font.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // It opens on the design page, which shows with the window: shown before, it would be laid out at
    // once, at a size it never has.
    TS->setCurrentIndex(DesignTab);
    fraSunSign->hide();
    // Centred at the size of the reading it first shows, not of the sample texts it is built with.
    letEnterPressFocusedButtons(this);
    centreOnFirstShow(this);
}

void frmHalcyraResult::setReading(const Reading& reading)
{
    modHalcyra::ShowSunSignDetails(*reading.sign, *this);
    modHalcyra::ShowDesignDetails(*reading.sign, *this);

    // Off the cusp nothing of it shows, and the link is out of the keyboard's way.
    const Sign* other = reading.otherSign();
    if (!other && !lblCusp)
        return;
    if (!lblCusp)
        buildCuspNote();
    lblCusp->setVisible(other);
    lblOtherSign->setVisible(other);
    if (!other)
        return;
    lblCusp->setText(cuspNote(*reading.cusp));
    lblOtherSign->setText(otherSignLinkText(*other));
    // Read out with the link, which the keyboard reaches, as well as where it stands.
    lblOtherSign->setAccessibleDescription(lblCusp->text());
    // The user who switched from the keyboard hears which reading the link now leads to.
    lblOtherSign->announceAgain();
}

// What a page shows before a reading is written into it.
QString frmHalcyraResult::sampleSignName()
{
    return tr("YOUR SUN SIGN");
}

QString frmHalcyraResult::sampleValue()
{
    return tr("Not available");
}

QString frmHalcyraResult::sampleTraits()
{
    return tr("No reading has been written to this page.");
}

void frmHalcyraResult::buildMenus()
{
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* mnuBack = mnuFile->addAction(tr("&Back"), this, &frmHalcyraResult::backRequested);
    mnuBack->setObjectName(QStringLiteral("mnuBack"));
    mnuFile->addSeparator();
    struct OutputEntry
    {
        const char* name;
        const char* text;
        ReadingOutput output;
    };
    static constexpr OutputEntry OutputEntries[] = {
        {"mnuPrint", QT_TR_NOOP("&Print..."), ReadingOutput::Print},
        {"mnuExportPdf", QT_TR_NOOP("Export as P&DF..."), ReadingOutput::Pdf},
        {"mnuExportPicture", QT_TR_NOOP("Export as Pic&ture..."), ReadingOutput::Picture},
        {"mnuExportPalette", QT_TR_NOOP("Export P&alette..."), ReadingOutput::Palette},
        {"mnuCopyReading", QT_TR_NOOP("&Copy Reading"), ReadingOutput::Copy},
    };
    for (const OutputEntry& outputEntry : OutputEntries) {
        const ReadingOutput output = outputEntry.output;
        QAction* entry =
            mnuFile->addAction(tr(outputEntry.text), this, [this, output] { emit outputRequested(output); });
        entry->setObjectName(QLatin1String(outputEntry.name));
        if (output == ReadingOutput::Print)
            entry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    }
    mnuFile->addSeparator();
    QAction* mnuExit = mnuFile->addAction(tr("E&xit"), this, &frmHalcyraResult::mnuExit_Click);
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    addHelpAndDonateMenus(
        this, [this](WebPage page) { emit linkActivated(page); }, [this] { emit aboutRequested(); });
}

void frmHalcyraResult::buildControls()
{
    const TwipsLayout twips(this);
    const QRect strip = twips.rect(StripRect[0], StripRect[1], StripRect[2], StripRect[3]);
    const QRect brandBox = twips.rect(BrandRect[0], BrandRect[1], BrandRect[2], BrandRect[3]);

    QWidget* client = addBlackClientArea(this);
    auto* rows = new QGridLayout(client);
    rows->setSpacing(0);
    rows->setContentsMargins(strip.left(), 0, strip.left(), twips.y(ClientHeight) - brandBox.bottom() - 1);

    auto* Label61 =
        addTealLink(tr("Talk about your reading with others on the Orvane Forum at %1").arg(mainSiteHost()),
                    client, QStringLiteral("Label61"));
    rows->addWidget(Label61, 0, 0, Qt::AlignTop);
    rows->setRowMinimumHeight(0, strip.top());
    connect(Label61, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::Home); });

    rows->addLayout(buildTabs(client), 1, 0);

    // The promotion box, and the buttons beside it at the far side.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    rows->addLayout(bottom, 2, 0);
    auto* fraFullBrand = new QGroupBox(client);
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    bottom->addWidget(fraFullBrand, 1);
    const QRect brandText =
        twips.rect(BrandTextRect[0], BrandTextRect[1], BrandTextRect[2], BrandTextRect[3]);
    auto* brand = new QVBoxLayout;
    auto* lblCobrand =
        addTealLink(PromoTexts::coBrandInvitation(), fraFullBrand, QStringLiteral("lblCobrand"));
    lblCobrand->wrapInBox(brandText.size());
    setBackground(lblCobrand, Black);
    brand->addWidget(lblCobrand);
    TwipsLayout::setFrameLayout(
        fraFullBrand, brand,
        {brandText.left(), brandText.top(), brandText.left(), brandBox.height() - brandText.bottom() - 1});
    connect(lblCobrand, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::CoBrand); });

    const QRect back = twips.rect(ButtonLeft, ButtonTops[0], ButtonSize.width(), ButtonSize.height());
    const QRect save = twips.rect(ButtonLeft, ButtonTops[1], ButtonSize.width(), ButtonSize.height());
    bottom->addSpacing(back.left() - brandBox.right() - 1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    bottom->addLayout(buttons);
    bottom->addSpacing(strip.right() - back.right());
    buttons->addSpacing(back.top() - brandBox.top());
    cmdBack = makeGreyButton(client, tr("&Back"), "cmdBack");
    buttons->addWidget(cmdBack);
    connect(cmdBack, &QPushButton::clicked, this, &frmHalcyraResult::backRequested);
    buttons->addSpacing(save.top() - back.bottom() - 1);
    QPushButton* cmdSave = makeGreyButton(client, tr("&Save"), "cmdSave");
    TwipsLayout::sizeButtons({cmdBack, cmdSave}, back.size());
    buttons->addWidget(cmdSave);
    buttons->addStretch();
    connect(cmdSave, &QPushButton::clicked, this, &frmHalcyraResult::saveRequested);

    // Down the page in view, then the buttons: the sun-sign page's trait boxes stand above them.
    setTabOrder(TS, txtTraits[0]);
    setTabOrder(txtTraits[0], txtTraits[1]);
    setTabOrder(txtTraits[1], cmdBack);
    setTabOrder(cmdBack, cmdSave);
    // The links follow the window's own controls.
    setTabOrder(cmdSave, Label61);
    setTabOrder(Label61, lblCobrand);
    TS->setFocus();
}

// The tab strip's tabs above a panel; the page of the selected tab lies on the panel.
QLayout* frmHalcyraResult::buildTabs(QWidget* client)
{
    const TwipsLayout twips(this);
    TS = new QTabBar(client);
    TS->setObjectName(QStringLiteral("TS"));
    TS->setAccessibleName(tr("Reading Pages"));
    useSystemColours(TS);
    TS->setFont(verdana(8.25, true));
    TS->setExpanding(false);
    TS->addTab(ReadingCaptions::shown(ReadingCaptions::DesignPageName));
    TS->addTab(ReadingCaptions::shown(ReadingCaptions::SunSignPageName));
    connect(TS, &QTabBar::currentChanged, this, &frmHalcyraResult::TS_Click);
    // The keys of every tabbed window go from page to page wherever the focus is, Ctrl+Tab among them.
    for (const auto& [keys, step] :
         {std::pair(QKeySequence::NextChild, 1), std::pair(QKeySequence::PreviousChild, -1)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, TS, [this, step = step] {
            // A control on the page that goes out of view hands the focus to the strip, which then says
            // which page is in view, rather than to whatever follows the page in the focus order.
            const QWidget* focused = focusWidget();
            if (focused && (fraDesign->isAncestorOf(focused) || fraSunSign->isAncestorOf(focused)))
                TS->setFocus(Qt::TabFocusReason);
            TS->setCurrentIndex((TS->currentIndex() + step + TS->count()) % TS->count());
        });
    }
    auto* panel = new QFrame(client);
    panel->setObjectName(QStringLiteral("TSPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    useSystemColours(panel);
    // The tabs come in front of the panel where they overlap it, as in a tab widget.
    TS->raise();

    // The panel's top edge lies just above the pages, which would otherwise cover it, and under the
    // tabs: the tabs span the grid's first two rows, the panel its last two.
    const QRect strip = twips.rect(StripRect[0], StripRect[1], StripRect[2], StripRect[3]);
    const QRect pagePlace = twips.rect(PageRect[0], PageRect[1], PageRect[2], PageRect[3]);
    const int tabHeight = TS->sizeHint().height();
    const int aboveThePanel = std::min(tabHeight, pagePlace.top() - strip.top()) - 1;
    auto* tabs = new QGridLayout;
    tabs->setSpacing(0);
    tabs->addWidget(TS, 0, 0, 2, 1);
    tabs->addWidget(panel, 1, 0, 2, 1);
    tabs->setRowMinimumHeight(0, aboveThePanel);
    tabs->setRowMinimumHeight(1, tabHeight - aboveThePanel);

    // The pages lie on the panel's black inside, which covers all of it up to the panel's edge: the
    // style's lighter inner edge would otherwise show where no page lies.
    auto* inside = new QVBoxLayout;
    auto* pages = new PageStack(panel);
    pages->setObjectName(QStringLiteral("TSPages"));
    setBackground(pages, Black);
    inside->addWidget(pages);
    TwipsLayout::setFrameLayout(panel, inside, {1, 1, 1, 1});
    const QRect stackPlace =
        QRect(QPoint(strip.left(), strip.top() + aboveThePanel), strip.bottomRight()).adjusted(1, 1, -1, -1);
    // The design sets the pages a pixel nearer one side of the panel than the other; they keep the
    // nearer side's margin on both, to mirror whole.
    const int side = pagePlace.left() - stackPlace.left();
    pages->layout()->setContentsMargins(side, pagePlace.top() - stackPlace.top(), side,
                                        stackPlace.bottom() - pagePlace.bottom());
    fraDesign = makePage(pages, "fraDesign");
    buildDesignPage();
    fraSunSign = makePage(pages, "fraSunSign");
    buildSunSignPage();
    return tabs;
}

void frmHalcyraResult::buildDesignPage()
{
    // Where each caption of the design page stands, in the order of the captions, and its value: beside
    // it, or below it across the page.
    struct Row
    {
        int captionNumber; // the caption's label is lblCaption(captionNumber)
        int captionTop;
        int valueTop;
    };
    static constexpr Row Rows[] = {
        {18, 120, 120},   {13, 480, 480},   {14, 840, 840},   {15, 1200, 1200},
        {12, 1680, 1920}, {16, 2640, 2880}, {17, 3360, 3600},
    };
    static_assert(std::size(Rows) == std::size(ReadingCaptions::DesignPage));
    constexpr int ValueLeft = 3480;
    constexpr int ParagraphHeight = 435;

    const TwipsLayout twips(this);
    QGridLayout* grid = makePageGrid(fraDesign, twips, twips.y(Rows[0].captionTop), ValueLeft,
                                     twips.x(CaptionLeft) + twips.x(DesignBoxWidth), DesignFarSide);
    QList<int> tops;
    for (std::size_t r = 0; r < std::size(Rows); ++r) {
        const Row& row = Rows[r];
        const auto& [value, text] = ReadingCaptions::DesignPage[r];
        const int captionRow = int(tops.size());
        tops << row.captionTop;
        QLabel* caption = makeCaption(fraDesign, indexedName("lblCaption", row.captionNumber),
                                      ReadingCaptions::shown(text));
        grid->addWidget(caption, captionRow, 0, Qt::AlignLeft | Qt::AlignTop);
        // The two paragraphs wrap in boxes as wide as the page; the sign's name is bold.
        const bool paragraph = value == ReadingValue::DesignStyle || value == ReadingValue::DesignAttributes;
        QLabel* shown = nullptr;
        if (row.valueTop == row.captionTop) {
            shown = makeValue(fraDesign, value, value == ReadingValue::DesignSunSign);
            addValue(grid, shown, captionRow, Values);
        } else {
            tops << row.valueTop;
            shown = paragraph
                        ? makeWrappingValue(fraDesign, value, twips.size(DesignBoxWidth, ParagraphHeight))
                        : makeValue(fraDesign, value, false);
            addValue(grid, shown, captionRow + 1, Captions, DesignAcross);
            // Below a paragraph, the room the design leaves, also when it runs to more lines.
            if (paragraph)
                tops << row.valueTop + ParagraphHeight;
        }
        caption->setBuddy(shown);
    }
    m_cuspNoteRow = int(tops.size());
    tops << CuspNoteTop << CuspNoteTop + CuspNoteHeight << OtherSignTop << PageRect[3];
    twips.setRowTops(grid, tops, 0);
    grid->setRowStretch(int(tops.size()), 1);
    setResultText(ReadingValue::DesignSunSign, sampleSignName());
}

void frmHalcyraResult::buildSunSignPage()
{
    // On this page caption k heads value k, in rows down the page; the famous persons, last, wrap in a
    // wider box, below the sign's picture.
    static_assert([] {
        for (int k = 0; k < int(std::size(ReadingCaptions::SunSignPage)); ++k) {
            if (int(ReadingCaptions::SunSignPage[k].value) != k)
                return false;
        }
        return true;
    }());
    constexpr int ValueLeft = 2040;
    constexpr int PictureRect[] = {6140, 220, 3000, 3000};
    constexpr int FamousPersonsTop = 3360;
    constexpr int FamousPersonsHeight = 405;
    constexpr int TraitsTop = 3840;
    constexpr int TraitBoxLefts[] = {CaptionLeft, 4740};
    constexpr int TraitBoxTop = 4150;
    constexpr QSize TraitBoxSize{4400, 855};
    // After the values, a gap as wide as the page's margin, and the picture.
    enum SunSignColumn
    {
        ValueGap = Values + 1,
        Picture,
        FarSide,
    };

    const TwipsLayout twips(this);
    const QRect leftBox =
        twips.rect(TraitBoxLefts[0], TraitBoxTop, TraitBoxSize.width(), TraitBoxSize.height());
    const QRect rightBox =
        twips.rect(TraitBoxLefts[1], TraitBoxTop, TraitBoxSize.width(), TraitBoxSize.height());
    QGridLayout* grid =
        makePageGrid(fraSunSign, twips, twips.y(150), ValueLeft, rightBox.right() + 1, FarSide);
    grid->setContentsMargins(grid->contentsMargins() +
                             QMargins(0, 0, 0, twips.y(PageRect[3]) - rightBox.bottom() - 1));
    const int gap = twips.x(CaptionLeft);
    grid->setColumnMinimumWidth(Values, twips.x(PictureRect[0]) - twips.x(ValueLeft) - gap);
    grid->setColumnMinimumWidth(ValueGap, gap);
    QList<int> tops;
    for (const auto& [value, text] : ReadingCaptions::SunSignPage) {
        const int k = int(value);
        const bool famousPersons = value == ReadingValue::FamousPersons;
        tops << (famousPersons ? FamousPersonsTop : 150 + 356 * k);
        QLabel* caption = makeCaption(fraSunSign, indexedName("lblCaption", k), ReadingCaptions::shown(text));
        grid->addWidget(caption, k, Captions, Qt::AlignLeft | Qt::AlignTop);
        QLabel* shown = famousPersons
                            ? makeWrappingValue(fraSunSign, value, twips.size(7100, FamousPersonsHeight))
                            : makeValue(fraSunSign, value, value == ReadingValue::SunSign);
        addValue(grid, shown, k, Values, famousPersons ? int(Picture) - int(Values) + 1 : 1);
        caption->setBuddy(shown);
        // The caption keeps its spelling on screen; a screen reader says the word.
        if (value == ReadingValue::RulingPlanet)
            caption->setAccessibleName(tr("Ruling Planet"));
    }
    // Below the famous persons, the room the design leaves, also when they run to more lines.
    tops << FamousPersonsTop + FamousPersonsHeight;
    const int traitsRow = int(tops.size());
    tops << TraitsTop;
    twips.setRowTops(grid, tops);
    grid->setRowStretch(traitsRow + 1, 1);
    setResultText(ReadingValue::SunSign, sampleSignName());

    // The picture beside the rows above the famous persons, its drawing the same either way round.
    picSunSign = new QLabel(fraSunSign);
    picSunSign->setObjectName(QStringLiteral("picSunSign"));
    picSunSign->setAccessibleName(tr("Sun Sign Picture"));
    picSunSign->setScaledContents(true);
    picSunSign->setFixedSize(twips.size(PictureRect[2], PictureRect[3]));
    picSunSign->setPixmap(samplePicture(picSunSign->size()));
    auto* picture = new QVBoxLayout;
    picture->setSpacing(0);
    grid->addLayout(picture, 0, Picture, int(ReadingValue::FamousPersons), 1);
    picture->addSpacing(twips.y(PictureRect[1]) - twips.y(tops.first()));
    picture->addWidget(picSunSign);
    picture->addStretch();

    // The two trait boxes side by side, each under its caption, sharing the page's width.
    auto* traitsGrid = new QGridLayout;
    traitsGrid->setSpacing(0);
    grid->addLayout(traitsGrid, traitsRow, Captions, 1, Picture + 1);
    traitsGrid->setHorizontalSpacing(rightBox.left() - leftBox.right() - 1);
    traitsGrid->setRowMinimumHeight(0, leftBox.top() - twips.y(TraitsTop));
    const auto& TraitCaptions = ReadingCaptions::Traits;
    for (const Trait trait : {Trait::Positive, Trait::Negative}) {
        const int i = int(trait);
        QLabel* caption = makeCaption(fraSunSign, indexedName("lblCaption", 10 + i),
                                      ReadingCaptions::shown(TraitCaptions[i]));
        traitsGrid->addWidget(caption, 0, i, Qt::AlignLeft | Qt::AlignTop);
        auto* traits = new QPlainTextEdit(fraSunSign);
        traits->setObjectName(indexedName("txtTraits", i));
        caption->setBuddy(traits);
        traits->setReadOnly(true);
        // The boxes are only read, so nothing can be undone in them.
        traits->setUndoRedoEnabled(false);
        traits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        traits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        traits->setFrameStyle(QFrame::Box | QFrame::Plain);
        // A paragraph scrolls in its box: the box keeps the design's height, and its width is a share of
        // the page's, at least the design's.
        traits->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        traits->setMinimumWidth(leftBox.width());
        traits->setFixedHeight(leftBox.height());
        traitsGrid->addWidget(traits, 1, i);
        traitsGrid->setColumnStretch(i, 1);
        txtTraits[i] = traits;
        setTraitsText(trait, sampleTraits());
    }
}

// Below the design page's paragraphs, built for the first reading on the cusp: what it says of the cusp,
// and the way to the other sign's reading and back, which the keyboard reaches after the tabs.
void frmHalcyraResult::buildCuspNote()
{
    const TwipsLayout twips(this);
    auto* grid = static_cast<QGridLayout*>(fraDesign->layout());
    auto* cusp = new FittingLabel(fraDesign);
    cusp->setObjectName(QStringLiteral("lblCusp"));
    cusp->setTextFormat(Qt::PlainText);
    cusp->wrapInBox(twips.size(DesignBoxWidth, CuspNoteHeight));
    lblCusp = cusp;
    lblCusp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(lblCusp, m_cuspNoteRow, Captions, 1, DesignAcross, Qt::AlignTop);
    lblOtherSign = addTealLink(QString(), fraDesign, QStringLiteral("lblOtherSign"));
    grid->addWidget(lblOtherSign, m_cuspNoteRow + 2, Captions, 1, DesignAcross, Qt::AlignLeft | Qt::AlignTop);
    connect(lblOtherSign, &LinkLabel::clicked, this, &frmHalcyraResult::otherSignRequested);
    setTabOrder(TS, lblOtherSign);
}

QLabel* frmHalcyraResult::makeCaption(QWidget* page, const QString& name, const QString& caption)
{
    auto* label = new FittingLabel(caption, page);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(verdana(8.25, true));
    setForeground(label, Grey);
    return label;
}

FittingLabel* frmHalcyraResult::makeValue(QWidget* page, ReadingValue value, bool bold)
{
    auto* label = new FittingLabel(sampleValue(), page);
    label->setObjectName(indexedName("lblResult", int(value)));
    label->setTextFormat(Qt::PlainText);
    // In the page's colour, and in its font (the client area's) but for the bold ones. Setting what a
    // label would take on anyway was nearly a tenth of the work of building the window.
    if (bold)
        label->setFont(verdana(8.25, true));
    lblResult[int(value)] = label;
    if (namesColours(value))
        m_swatches[int(value)] = new ColourSwatches(label);
    return label;
}

QLabel* frmHalcyraResult::makeWrappingValue(QWidget* page, ReadingValue value, QSize box)
{
    FittingLabel* label = makeValue(page, value, false);
    label->wrapInBox(box);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A value in its cell; a wrapping one as wide as the cell, another as wide as its text, with the room
// its colours' swatches take after it.
void frmHalcyraResult::addValue(QGridLayout* grid, QLabel* value, int row, int column, int columnSpan)
{
    if (value->wordWrap()) {
        grid->addWidget(value, row, column, 1, columnSpan, Qt::AlignTop);
        return;
    }
    constexpr Qt::Alignment Place = Qt::AlignLeft | Qt::AlignTop;
    auto* swatches = value->findChild<ColourSwatches*>(QString(), Qt::FindDirectChildrenOnly);
    if (!swatches) {
        grid->addWidget(value, row, column, 1, columnSpan, Place);
        return;
    }
    auto* cell = new QHBoxLayout;
    cell->setSpacing(0);
    grid->addLayout(cell, row, column, 1, columnSpan);
    cell->addWidget(value, 0, Place);
    cell->addItem(swatches->makeRoom());
    cell->addStretch();
}

void frmHalcyraResult::setResultText(ReadingValue value, const QString& text)
{
    lblResult.at(int(value))->setText(text);
}

void frmHalcyraResult::setResultColours(ReadingValue value, const QList<NamedColour>& colours)
{
    ColourSwatches* swatches = m_swatches.at(int(value));
    if (!swatches)
        return;
    QList<ColourSwatches::Colour> shown;
    for (const NamedColour& colour : colours)
        shown.append({colour.colour, shownColourName(colour.name)});
    swatches->setColours(shown);
}

void frmHalcyraResult::setTraitsText(Trait trait, const QString& text)
{
    // Laying a paragraph out is most of what writing it costs, and a box lays its paragraph out as soon
    // as its cursor moves or is measured. So the new text goes in behind the old, which then goes: the
    // box's cursor stays where it stands, at the start, and the paragraph is laid out once, when the box
    // is first shown. On the sun-sign page that is not when the reading is: laying out the two
    // paragraphs there was a seventh of the work of showing a reading.
    QPlainTextEdit* box = txtTraits.at(int(trait));
    QTextDocument* document = box->document();
    const int oldEnd = document->characterCount() - 1;
    QTextCursor replaced(document);
    replaced.beginEditBlock();
    replaced.setPosition(oldEnd);
    replaced.insertText(text);
    replaced.setPosition(0);
    replaced.setPosition(oldEnd, QTextCursor::KeepAnchor);
    replaced.removeSelectedText();
    replaced.endEditBlock();
    // A box that was empty, scrolled or moved about in shows the new paragraph from its start.
    if (box->textCursor().position() != 0 || box->verticalScrollBar()->value() != 0)
        box->moveCursor(QTextCursor::Start);
}

void frmHalcyraResult::setSignPicture(const QString& drawing)
{
    const QPixmap picture = SignPicture::draw(drawing, devicePixelRatioF());
    if (!picture.isNull())
        picSunSign->setPixmap(picture);
}

void frmHalcyraResult::closeEvent(QCloseEvent* event)
{
    emit closing();
    QMainWindow::closeEvent(event);
}

void frmHalcyraResult::TS_Click()
{
    const bool designSelected = TS->currentIndex() == DesignTab;
    fraDesign->setVisible(designSelected);
    fraSunSign->setVisible(!designSelected);
}

void frmHalcyraResult::mnuExit_Click()
{
    // Closing is how the window ends, whether by the close box or the menu.
    close();
}
