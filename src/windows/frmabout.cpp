#include "frmabout.h"

#include "widgets/artwork.h"
#include "widgets/fittinglabel.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "widgets/twipslayout.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace FormStyle;

namespace {

const QColor LightOrange{255, 192, 128};

QLabel* makeWrappingLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new FittingLabel(text, parent);
    label->wrapInBox();
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

LinkLabel* makeWhiteLink(const QString& text, QWidget* parent, const char* name)
{
    auto* link = new LinkLabel(text, parent);
    link->setObjectName(QLatin1String(name));
    link->setFont(verdana(8.25, false, true));
    setForeground(link, White);
    return link;
}

} // namespace

frmAbout::frmAbout()
{
    setUpWindow(this, QStringLiteral("frmAbout"));
    setFont(verdana(8.25));
    setBackground(this, Black);
    const TwipsLayout twips(this);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(Artwork::programIcon().pixmap(32, 32));
    picIcon->setMinimumSize(twips.size(480, 480));

    auto* Label2 = new QLabel(tr("Halcyra v%1").arg(QCoreApplication::applicationVersion()), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(verdana(12, true));
    setForeground(Label2, Grey);
    Label2->setMinimumSize(twips.size(4425, 270));

    QLabel* Label1 = makeWrappingLabel(
        tr("So are you having a problem deciding on a look for your home? Let Halcyra guide you "
           "to the interior design style that suits your zodiac sign. Find out the colours, the "
           "keywords and the other attributes that suit you."),
        this, "Label1");
    setForeground(Label1, DarkTeal);
    // The title and the description fill the design's height together, however tall the title's font.
    Label1->setMinimumHeight(twips.y(1245 - 120) - Label2->sizeHint().height());

    LinkLabel* lblHomePage = makeWhiteLink(tr("Visit us at %1").arg(mainSiteHost()), this, "lblHomePage");
    lblHomePage->setMinimumSize(twips.size(4050, 195));
    connect(lblHomePage, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::Home); });

    QLabel* Label3 =
        makeWrappingLabel(tr("Home Business Opportunity. Start your own Internet business by offering this "
                             "software under your own brand. It is easy, and it pays."),
                          this, "Label3");
    Label3->setFont(verdana(8.25, true));
    setForeground(Label3, LightOrange);
    Label3->setMinimumHeight(twips.y(615));

    LinkLabel* lblCobrand = makeWhiteLink(tr("Click here for more details"), this, "lblCobrand");
    lblCobrand->setMinimumSize(twips.size(2295, 195));
    connect(lblCobrand, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::FullBrand); });

    auto* Line2 = new QWidget(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    setBackground(Line2, Cyan);
    Line2->setFixedHeight(2);

    auto* cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    styleGreyButton(cmdOK, 8.25);
    cmdOK->setMinimumSize(twips.size(1260, 345));
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    // The texts stand beside the icon, in a column whose right edge the links and the button share.
    auto* texts = new QGridLayout;
    texts->setContentsMargins(twips.x(90), twips.y(120), twips.x(6225 - 6135), 0);
    texts->setHorizontalSpacing(twips.x(750) - twips.x(90 + 480));
    texts->setVerticalSpacing(0);
    texts->setColumnMinimumWidth(1, twips.x(5385));
    texts->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
    texts->addWidget(Label2, 0, 1, Qt::AlignLeft);
    texts->addWidget(Label1, 1, 1);
    texts->addWidget(lblHomePage, 2, 1, Qt::AlignRight);
    texts->setRowMinimumHeight(3, twips.y(1560 - 1440));
    texts->addWidget(Label3, 4, 0, 1, 2);
    texts->addWidget(lblCobrand, 5, 1, Qt::AlignRight);

    auto* button = new QHBoxLayout;
    button->setContentsMargins(0, twips.y(2640 - 2550) - 1, twips.x(6225 - 6135), 0);
    button->addStretch();
    button->addWidget(cmdOK);

    // The rule runs across the whole window, its two pixels centred on the design's line.
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, twips.y(3045 - 2985));
    window->setSpacing(0);
    window->addLayout(texts);
    window->addSpacing(twips.y(2550 - 2370) - 1);
    window->addWidget(Line2);
    window->addLayout(button);
    // The window takes the size of its layout: the design's at today's texts, more for longer ones.
    window->setSizeConstraint(QLayout::SetFixedSize);

    // The links follow the button.
    setTabOrder(cmdOK, lblHomePage);
    setTabOrder(lblHomePage, lblCobrand);
    cmdOK->setFocus();

    centreOnFirstShow(this);
    // A dialog ends by finishing, which its close box does too.
    connect(this, &QDialog::finished, this, &frmAbout::closing);
}

void frmAbout::cmdOK_Click()
{
    accept();
}
