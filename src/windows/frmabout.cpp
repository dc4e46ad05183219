#include "frmabout.h"

#include "widgets/artwork.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

using namespace FormStyle;

namespace {

const QColor LightOrange{255, 192, 128};

QLabel* makeWrappingLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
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
    const Twips twips(this);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(Artwork::programIcon().pixmap(32, 32));
    twips.place(picIcon, 90, 120, 480, 480);

    auto* Label2 = new QLabel(tr("Halcyra v%1").arg(QCoreApplication::applicationVersion()), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(verdana(12, true));
    setForeground(Label2, Grey);
    twips.place(Label2, 750, 120, 4425, 270);

    QLabel* Label1 = makeWrappingLabel(
        tr("So are you having a problem deciding on a look for your home? Let Halcyra guide you "
           "to the interior design style that suits your zodiac sign. Find out the colours, the "
           "keywords and the other attributes that suit you."),
        this, "Label1");
    setForeground(Label1, DarkTeal);
    twips.place(Label1, 750, 390, 5385, 855);

    LinkLabel* lblHomePage = makeWhiteLink(tr("Visit us at %1").arg(mainSiteHost()), this, "lblHomePage");
    twips.place(lblHomePage, 2085, 1245, 4050, 195);
    connect(lblHomePage, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::Home); });

    QLabel* Label3 =
        makeWrappingLabel(tr("Home Business Opportunity. Start your own Internet business by offering this "
                             "software under your own brand. It is easy, and it pays."),
                          this, "Label3");
    Label3->setFont(verdana(8.25, true));
    setForeground(Label3, LightOrange);
    twips.place(Label3, 90, 1560, 6045, 615);

    LinkLabel* lblCobrand = makeWhiteLink(tr("Click here for more details"), this, "lblCobrand");
    twips.place(lblCobrand, 3840, 2175, 2295, 195);
    connect(lblCobrand, &LinkLabel::clicked, this, [this] { emit linkActivated(WebPage::FullBrand); });

    auto* Line2 = new QWidget(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    setBackground(Line2, Cyan);
    const QRect rule = twips.rect(-60, 2550, 7260, 0);
    Line2->setGeometry(rule.left(), rule.top() - 1, rule.width(), 2);

    auto* cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    styleGreyButton(cmdOK, 8.25);
    twips.place(cmdOK, 4875, 2640, 1260, 345);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    // The links follow the button.
    setTabOrder(cmdOK, lblHomePage);
    setTabOrder(lblHomePage, lblCobrand);
    cmdOK->setFocus();

    setFixedClientSize(this, twips.size(6225, 3045));
    centreOnScreen(this);
    // A dialog ends by finishing, which its close box does too.
    connect(this, &QDialog::finished, this, &frmAbout::closing);
}

void frmAbout::cmdOK_Click()
{
    accept();
}
