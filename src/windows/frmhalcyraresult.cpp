#include "frmhalcyraresult.h"

#include "app/links.h"
#include "app/program.h"
#include "platform/desktop.h"
#include "readings/readingdocument.h"
#include "readings/readingexport.h"
#include "readings/savedreading.h"
#include "signs/readingcaptions.h"
#include "windows/artwork.h"
#include "windows/formstyle.h"
#include "windows/frmmain.h"
#include "windows/linklabel.h"
#include "windows/pagestack.h"
#include "windows/promotexts.h"
#include "windows/readingmenus.h"

#include <algorithm>
#include <QApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadialGradient>
#include <QTabBar>
#include <QTextCursor>

using namespace FormStyle;

namespace {

constexpr int DesignTab = 0;

// What a page shows before a reading is written into it.
const QString SampleSignName = QStringLiteral("YOUR SUN SIGN");
const QString SampleValue = QStringLiteral("Not available");
const QString SampleTraits = QStringLiteral("No reading has been written to this page.");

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
    page->setGeometry(place.translated(-stack->mapTo(client, QPoint())));
    return page;
}

} // namespace

frmHalcyraResult::frmHalcyraResult(Program& program)
    : m_program(program)
{
    setUpWindow(this, QStringLiteral("frmHalcyraResult"), Qt::WindowMinimizeButtonHint);
    buildMenus();
    buildControls();
    setFixedClientSize(this, Twips(this).size(9555, 6780));
    centreOnScreen(this);
}

void frmHalcyraResult::buildMenus()
{
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* mnuBack = mnuFile->addAction(QStringLiteral("&Back"), this, &frmHalcyraResult::cmdBack_Click);
    mnuBack->setObjectName(QStringLiteral("mnuBack"));
    mnuFile->addSeparator();
    struct ReadingEntry
    {
        const char* name;
        const char* text;
        ReadingAction act;
    };
    static constexpr ReadingEntry ReadingEntries[] = {
        {"mnuPrint", "&Print...", printReading},
        {"mnuExportPdf", "Export as P&DF...", exportReadingAsPdf},
        {"mnuExportPicture", "Export as Pic&ture...", exportReadingAsPicture},
        {"mnuCopyReading", "&Copy Reading", copyReading},
    };
    for (const ReadingEntry& reading : ReadingEntries) {
        QAction* entry = mnuFile->addAction(QLatin1String(reading.text), this,
                                            [this, act = reading.act] { actOnReading(act); });
        entry->setObjectName(QLatin1String(reading.name));
        if (reading.act == printReading)
            entry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    }
    mnuFile->addSeparator();
    QAction* mnuExit = mnuFile->addAction(QStringLiteral("E&xit"), this, &frmHalcyraResult::mnuExit_Click);
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    addHelpAndDonateMenus(this, m_program);
}

void frmHalcyraResult::buildControls()
{
    const Twips twips(this);
    const modHelp& help = m_program.help();

    QWidget* client = addBlackClientArea(this);

    auto* Label61 = addTealLink(
        QStringLiteral("Talk about your reading with others on the Orvane Forum at %1").arg(mainSiteHost()),
        client, QStringLiteral("Label61"));
    twips.place(Label61, 30, 0, 9495, 195);
    connect(Label61, &LinkLabel::clicked, this, [&help] { help.OpenHomePage(); });

    // The tab strip's tabs above a panel; the page of the selected tab lies on the panel.
    TS = new QTabBar(client);
    TS->setObjectName(QStringLiteral("TS"));
    TS->setAccessibleName(QStringLiteral("Reading Pages"));
    useSystemColours(TS);
    TS->setFont(verdana(8.25, true));
    TS->setExpanding(false);
    TS->addTab(QLatin1String(ReadingCaptions::DesignPageName));
    TS->addTab(QLatin1String(ReadingCaptions::SunSignPageName));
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
    connect(lblCobrand, &LinkLabel::clicked, this, [&help] { help.OpenCoBrandPage(); });

    auto* cmdBack = new QPushButton(QStringLiteral("&Back"), client);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    styleGreyButton(cmdBack, 8.25);
    twips.place(cmdBack, 8400, 5975, 1000, 350);
    connect(cmdBack, &QPushButton::clicked, this, &frmHalcyraResult::cmdBack_Click);

    auto* cmdSave = new QPushButton(QStringLiteral("&Save"), client);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    styleGreyButton(cmdSave, 8.25);
    twips.place(cmdSave, 8400, 6375, 1000, 350);
    connect(cmdSave, &QPushButton::clicked, this, &frmHalcyraResult::cmdSave_Click);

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
        int captionIndex;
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
        const auto [valueIndex, text] = ReadingCaptions::DesignPage[r];
        QLabel* caption = addCaption(fraDesign, row.captionIndex, QLatin1String(text), 120, row.captionTop);
        QLabel* value = valueIndex == 10 || valueIndex == 15
                            ? addWrappingValue(fraDesign, valueIndex, row.valueLeft, row.valueTop, 8955, 435)
                            : addValue(fraDesign, valueIndex, row.valueLeft, row.valueTop, valueIndex == 16);
        caption->setBuddy(value);
    }
    setResultText(16, SampleSignName);
}

void frmHalcyraResult::buildSunSignPage()
{
    const auto& Captions = ReadingCaptions::SunSignPage;
    // On this page each caption k heads value k.
    static_assert([] {
        for (int k = 0; k < int(std::size(ReadingCaptions::SunSignPage)); ++k) {
            if (ReadingCaptions::SunSignPage[k].valueIndex != k)
                return false;
        }
        return true;
    }());
    constexpr int RulingPlanet = 2;
    constexpr int FamousPersons = 9;
    for (int k = 0; k < FamousPersons; ++k) {
        const int top = 150 + 356 * k;
        QLabel* caption = addCaption(fraSunSign, k, QLatin1String(Captions[k].text), 120, top);
        caption->setBuddy(addValue(fraSunSign, k, 2040, top, k == 0));
        // The caption keeps its spelling on screen; a screen reader says the word.
        if (k == RulingPlanet)
            caption->setAccessibleName(QStringLiteral("Ruling Planet"));
    }
    addCaption(fraSunSign, FamousPersons, QLatin1String(Captions[FamousPersons].text), 120, 3360)
        ->setBuddy(addWrappingValue(fraSunSign, FamousPersons, 2040, 3360, 7100, 405));
    setResultText(0, SampleSignName);

    const Twips twips(this);
    const auto& TraitCaptions = ReadingCaptions::Traits;
    for (int i = 0; i < 2; ++i) {
        const int left = i == 0 ? 120 : 4740;
        QLabel* caption = addCaption(fraSunSign, 10 + i, QLatin1String(TraitCaptions[i]), left, 3840);
        auto* traits = new QPlainTextEdit(fraSunSign);
        traits->setObjectName(indexedName("txtTraits", i));
        caption->setBuddy(traits);
        traits->setReadOnly(true);
        // The boxes are only read, so nothing can be undone in them.
        traits->setUndoRedoEnabled(false);
        traits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        traits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        traits->setFrameStyle(QFrame::Box | QFrame::Plain);
        setForeground(traits, Cyan);
        twips.place(traits, left, 4150, 4400, 855);
        txtTraits[i] = traits;
        // Written once the box has its size, so the text is laid out once, at its final width.
        setTraitsText(i, SampleTraits);
    }

    picSunSign = new QLabel(fraSunSign);
    picSunSign->setObjectName(QStringLiteral("picSunSign"));
    picSunSign->setAccessibleName(QStringLiteral("Sun Sign Picture"));
    picSunSign->setScaledContents(true);
    twips.place(picSunSign, 6140, 220, 3000, 3000);
    picSunSign->setPixmap(samplePicture(picSunSign->size()));
}

QLabel* frmHalcyraResult::addCaption(QWidget* page, int index, const QString& caption, int left, int top)
{
    auto* label = new QLabel(caption, page);
    label->setObjectName(indexedName("lblCaption", index));
    label->setFont(verdana(8.25, true));
    setForeground(label, Grey);
    Twips(this).placeSized(label, left, top);
    return label;
}

QLabel* frmHalcyraResult::makeValue(QWidget* page, int index, bool bold)
{
    auto* label = new QLabel(SampleValue, page);
    label->setObjectName(indexedName("lblResult", index));
    label->setFont(verdana(8.25, bold));
    setForeground(label, Cyan);
    lblResult[index] = label;
    return label;
}

QLabel* frmHalcyraResult::addValue(QWidget* page, int index, int left, int top, bool bold)
{
    QLabel* label = makeValue(page, index, bold);
    // Every value starts as the same sample in one of two fonts, so the sample is measured once a font.
    QSize& sampleSize = m_sampleValueSize[bold ? 1 : 0];
    if (!sampleSize.isValid())
        sampleSize = label->sizeHint();
    const Twips twips(this);
    label->setGeometry(QRect(QPoint(twips.x(left), twips.y(top)), sampleSize));
    return label;
}

QLabel* frmHalcyraResult::addWrappingValue(QWidget* page, int index, int left, int top, int width, int height)
{
    QLabel* label = makeValue(page, index, false);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips(this).place(label, left, top, width, height);
    return label;
}

void frmHalcyraResult::setResultText(int index, const QString& text)
{
    QLabel* label = lblResult.at(index);
    label->setText(text);
    // Short values keep to their text; long ones wrap inside their fixed box.
    if (!label->wordWrap())
        label->adjustSize();
}

void frmHalcyraResult::setTraitsText(int index, const QString& text)
{
    // Not setPlainText(), which lays the paragraph out once more than clearing and inserting do; for
    // the two paragraphs of a reading that was a tenth of the time the window took to show.
    QPlainTextEdit* box = txtTraits.at(index);
    box->clear();
    box->insertPlainText(text);
    box->moveCursor(QTextCursor::Start);
}

void frmHalcyraResult::setSignPicture(int pictureNumber)
{
    const QPixmap picture = SignImageList::picture(pictureNumber, devicePixelRatioF());
    if (!picture.isNull())
        picSunSign->setPixmap(picture);
}

void frmHalcyraResult::Form_Load()
{
    TS->setCurrentIndex(DesignTab);
    TS_Click();
}

void frmHalcyraResult::Form_Unload()
{
    m_program.showExitScreen();
}

void frmHalcyraResult::TS_Click()
{
    const bool designSelected = TS->currentIndex() == DesignTab;
    fraDesign->setVisible(designSelected);
    fraSunSign->setVisible(!designSelected);
}

void frmHalcyraResult::cmdSave_Click()
{
    const QString path = m_program.desktop().getSaveFileName(saveReadingDialog());
    if (path.isEmpty())
        return;
    // A save that fails leaves the file that was there before, and says why.
    if (const auto failure = saveReading(path, m_program.reading().sunSignName))
        m_program.desktop().showMessage(savingFailedMessage(path, *failure), Desktop::Icon::Critical);
}

void frmHalcyraResult::actOnReading(ReadingAction act)
{
    // The window shows the current reading; one that names no sign shows no reading to take out.
    if (const auto document = ReadingDocument::forSign(m_program.reading().sunSignName))
        act(m_program.desktop(), *document);
}

void frmHalcyraResult::cmdBack_Click()
{
    m_program.forms().form<frmMain>()->show();
    m_program.unloadHandingOver(this);
}

void frmHalcyraResult::mnuExit_Click()
{
    m_program.forms().unload(this);
}
