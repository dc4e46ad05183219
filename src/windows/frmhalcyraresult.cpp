#include "frmhalcyraresult.h"

#include "signs/cuspnote.h"
#include "signs/modhalcyra.h"
#include "signs/readingcaptions.h"
#include "widgets/artwork.h"
#include "widgets/colourswatches.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "widgets/pagestack.h"
#include "widgets/promotexts.h"
#include "windows/readingmenus.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadialGradient>
#include <QScrollBar>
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

// Where both pages lie, in twips: left, top, width, height.
constexpr int PageRect[] = {127, 650, 9300, 5100};

// A page at its place in the client area, on the stack that holds it.
QFrame* makePage(PageStack* stack, QWidget* client, const QRect& place, const char* name)
{
    auto* page = new QFrame(stack);
    page->setObjectName(QLatin1String(name));
    page->setFrameShape(QFrame::NoFrame);
    setBackground(page, Black);
    // The values' colour: the page's values and traits take it on from the page, captions have their own.
    setForeground(page, Cyan);
    page->setGeometry(place.translated(-stack->mapTo(client, QPoint())));
    return page;
}

} // namespace

frmHalcyraResult::frmHalcyraResult()
{
    setUpWindow(this, QStringLiteral("frmHalcyraResult"), Qt::WindowMinimizeButtonHint);
    buildMenus();
    buildControls();
    setFixedClientSize(this, Twips(this).size(9555, 6780));
    centreOnScreen(this);
    // It opens on the design page.
    TS->setCurrentIndex(DesignTab);
    TS_Click();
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
    fitToText(lblOtherSign);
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
    const Twips twips(this);

    QWidget* client = addBlackClientArea(this);

    auto* Label61 =
        addTealLink(tr("Talk about your reading with others on the Orvane Forum at %1").arg(mainSiteHost()),
                    client, QStringLiteral("Label61"));
    twips.place(Label61, 30, 0, 9495, 195);
    connect(Label61, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::Home); });

    // The tab strip's tabs above a panel; the page of the selected tab lies on the panel.
    TS = new QTabBar(client);
    TS->setObjectName(QStringLiteral("TS"));
    TS->setAccessibleName(tr("Reading Pages"));
    useSystemColours(TS);
    TS->setFont(verdana(8.25, true));
    TS->setExpanding(false);
    TS->addTab(ReadingCaptions::shown(ReadingCaptions::DesignPageName));
    TS->addTab(ReadingCaptions::shown(ReadingCaptions::SunSignPageName));
    const QRect strip = twips.rect(30, 300, 9495, 5595);
    const int tabHeight = TS->sizeHint().height();
    TS->setGeometry(strip.left(), strip.top(), strip.width(), tabHeight);
    auto* panel = new QFrame(client);
    panel->setObjectName(QStringLiteral("TSPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    useSystemColours(panel);
    // The panel's top edge lies just above the pages, which would otherwise cover it, and under the
    // tabs, as in a tab widget.
    const int panelTop = std::min(strip.top() + tabHeight,
                                  twips.rect(PageRect[0], PageRect[1], PageRect[2], PageRect[3]).top()) -
                         1;
    panel->setGeometry(QRect(QPoint(strip.left(), panelTop), strip.bottomRight()));
    TS->raise();
    connect(TS, &QTabBar::currentChanged, this, &frmHalcyraResult::TS_Click);

    // The pages lie on the panel's black inside, which covers all of it up to the panel's edge: the
    // style's lighter inner edge would otherwise show where no page lies.
    auto* pages = new PageStack(panel);
    pages->setObjectName(QStringLiteral("TSPages"));
    setBackground(pages, Black);
    pages->setGeometry(panel->rect().adjusted(1, 1, -1, -1));
    const QRect pagePlace = twips.rect(PageRect[0], PageRect[1], PageRect[2], PageRect[3]);
    fraDesign = makePage(pages, client, pagePlace, "fraDesign");
    buildDesignPage();
    fraSunSign = makePage(pages, client, pagePlace, "fraSunSign");
    buildSunSignPage();

    auto* fraFullBrand = new QGroupBox(client);
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    twips.place(fraFullBrand, 30, 5895, 8265, 855);
    auto* lblCobrand =
        addTealLink(PromoTexts::coBrandInvitation(), fraFullBrand, QStringLiteral("lblCobrand"));
    lblCobrand->setWordWrap(true);
    setBackground(lblCobrand, Black);
    twips.place(lblCobrand, 120, 165, 8025, 615);
    connect(lblCobrand, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::CoBrand); });

    cmdBack = new QPushButton(tr("&Back"), client);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    styleGreyButton(cmdBack, 8.25);
    twips.place(cmdBack, 8400, 5975, 1000, 350);
    connect(cmdBack, &QPushButton::clicked, this, &frmHalcyraResult::backRequested);

    auto* cmdSave = new QPushButton(tr("&Save"), client);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    styleGreyButton(cmdSave, 8.25);
    twips.place(cmdSave, 8400, 6375, 1000, 350);
    connect(cmdSave, &QPushButton::clicked, this, &frmHalcyraResult::saveRequested);

    setTabOrder(TS, cmdBack);
    setTabOrder(cmdBack, cmdSave);
    // The links follow the window's own controls.
    setTabOrder(cmdSave, Label61);
    setTabOrder(Label61, lblCobrand);
    TS->setFocus();
}

void frmHalcyraResult::buildDesignPage()
{
    // Where each caption of the design page and its value stand, in the order of the captions.
    struct Row
    {
        int captionNumber; // the caption's label is lblCaption(captionNumber)
        int captionTop;
        int valueLeft;
        int valueTop;
    };
    static constexpr Row Rows[] = {
        {18, 120, 3480, 120},  {13, 480, 3480, 480},  {14, 840, 3480, 840},  {15, 1200, 3480, 1200},
        {12, 1680, 120, 1920}, {16, 2640, 120, 2880}, {17, 3360, 120, 3600},
    };
    static_assert(std::size(Rows) == std::size(ReadingCaptions::DesignPage));
    for (std::size_t r = 0; r < std::size(Rows); ++r) {
        const Row& row = Rows[r];
        const auto& [value, text] = ReadingCaptions::DesignPage[r];
        QLabel* caption = addCaption(fraDesign, indexedName("lblCaption", row.captionNumber),
                                     ReadingCaptions::shown(text), 120, row.captionTop);
        // The two paragraphs wrap in boxes as wide as the page; the sign's name is bold.
        const bool paragraph = value == ReadingValue::DesignStyle || value == ReadingValue::DesignAttributes;
        caption->setBuddy(paragraph
                              ? addWrappingValue(fraDesign, value, row.valueLeft, row.valueTop, 8955, 435)
                              : addValue(fraDesign, value, row.valueLeft, row.valueTop,
                                         value == ReadingValue::DesignSunSign));
    }
    setResultText(ReadingValue::DesignSunSign, sampleSignName());
}

void frmHalcyraResult::buildSunSignPage()
{
    // On this page caption k heads value k, in rows down the page; the famous persons, last, wrap in a
    // wider box.
    static_assert([] {
        for (int k = 0; k < int(std::size(ReadingCaptions::SunSignPage)); ++k) {
            if (int(ReadingCaptions::SunSignPage[k].value) != k)
                return false;
        }
        return true;
    }());
    for (const auto& [value, text] : ReadingCaptions::SunSignPage) {
        const int k = int(value);
        const bool famousPersons = value == ReadingValue::FamousPersons;
        const int top = famousPersons ? 3360 : 150 + 356 * k;
        QLabel* caption =
            addCaption(fraSunSign, indexedName("lblCaption", k), ReadingCaptions::shown(text), 120, top);
        caption->setBuddy(famousPersons
                              ? addWrappingValue(fraSunSign, value, 2040, top, 7100, 405)
                              : addValue(fraSunSign, value, 2040, top, value == ReadingValue::SunSign));
        // The caption keeps its spelling on screen; a screen reader says the word.
        if (value == ReadingValue::RulingPlanet)
            caption->setAccessibleName(tr("Ruling Planet"));
    }
    setResultText(ReadingValue::SunSign, sampleSignName());

    const Twips twips(this);
    const auto& TraitCaptions = ReadingCaptions::Traits;
    for (const Trait trait : {Trait::Positive, Trait::Negative}) {
        const int i = int(trait);
        const int left = trait == Trait::Positive ? 120 : 4740;
        QLabel* caption = addCaption(fraSunSign, indexedName("lblCaption", 10 + i),
                                     ReadingCaptions::shown(TraitCaptions[i]), left, 3840);
        auto* traits = new QPlainTextEdit(fraSunSign);
        traits->setObjectName(indexedName("txtTraits", i));
        caption->setBuddy(traits);
        traits->setReadOnly(true);
        // The boxes are only read, so nothing can be undone in them.
        traits->setUndoRedoEnabled(false);
        traits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        traits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        traits->setFrameStyle(QFrame::Box | QFrame::Plain);
        twips.place(traits, left, 4150, 4400, 855);
        txtTraits[i] = traits;
        // Written once the box has its size, so the text is laid out once, at its final width.
        setTraitsText(trait, sampleTraits());
    }

    picSunSign = new QLabel(fraSunSign);
    picSunSign->setObjectName(QStringLiteral("picSunSign"));
    picSunSign->setAccessibleName(tr("Sun Sign Picture"));
    picSunSign->setScaledContents(true);
    twips.place(picSunSign, 6140, 220, 3000, 3000);
    picSunSign->setPixmap(samplePicture(picSunSign->size()));
}

// Below the design page's paragraphs, built for the first reading on the cusp: what it says of the cusp,
// and the way to the other sign's reading and back, which the keyboard reaches after the tabs.
void frmHalcyraResult::buildCuspNote()
{
    const Twips twips(this);
    lblCusp = new QLabel(fraDesign);
    lblCusp->setObjectName(QStringLiteral("lblCusp"));
    lblCusp->setWordWrap(true);
    lblCusp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips.place(lblCusp, 120, 4140, 8955, 615);
    lblOtherSign = addTealLink(QString(), fraDesign, QStringLiteral("lblOtherSign"));
    lblOtherSign->move(twips.x(120), twips.y(4800));
    connect(lblOtherSign, &LinkLabel::clicked, this, &frmHalcyraResult::otherSignRequested);
    setTabOrder(TS, lblOtherSign);
    setTabOrder(lblOtherSign, cmdBack);
}

QLabel* frmHalcyraResult::addCaption(QWidget* page, const QString& name, const QString& caption, int left,
                                     int top)
{
    auto* label = new QLabel(caption, page);
    label->setObjectName(name);
    label->setFont(verdana(8.25, true));
    setForeground(label, Grey);
    Twips(this).placeSized(label, left, top);
    return label;
}

QLabel* frmHalcyraResult::makeValue(QWidget* page, ReadingValue value, bool bold)
{
    auto* label = new QLabel(sampleValue(), page);
    label->setObjectName(indexedName("lblResult", int(value)));
    // In the page's colour, and in its font (the client area's) but for the bold ones. Setting what a
    // label would take on anyway was nearly a tenth of the work of building the window.
    if (bold)
        label->setFont(verdana(8.25, true));
    lblResult[int(value)] = label;
    if (namesColours(value))
        m_swatches[int(value)] = new ColourSwatches(label);
    return label;
}

QLabel* frmHalcyraResult::addValue(QWidget* page, ReadingValue value, int left, int top, bool bold)
{
    QLabel* label = makeValue(page, value, bold);
    // Every value starts as the same sample in one of two fonts, so the sample is measured once a font.
    QSize& sampleSize = m_sampleValueSize[bold ? 1 : 0];
    if (!sampleSize.isValid())
        sampleSize = label->sizeHint();
    const Twips twips(this);
    label->setGeometry(QRect(QPoint(twips.x(left), twips.y(top)), sampleSize));
    return label;
}

QLabel* frmHalcyraResult::addWrappingValue(QWidget* page, ReadingValue value, int left, int top, int width,
                                           int height)
{
    QLabel* label = makeValue(page, value, false);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips(this).place(label, left, top, width, height);
    return label;
}

void frmHalcyraResult::setResultText(ReadingValue value, const QString& text)
{
    QLabel* label = lblResult.at(int(value));
    label->setText(text);
    // Short values keep to their text; long ones wrap inside their fixed box.
    if (!label->wordWrap())
        fitToText(label);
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
