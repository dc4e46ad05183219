#include "frmexitscreen.h"

#include "widgets/artwork.h"
#include "widgets/enterpressesbuttons.h"
#include "widgets/fittinglabel.h"
#include "widgets/focusmark.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "widgets/snugcontrols.h"
#include "widgets/twipslayout.h"
#include "windows/farewelltexts.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

using namespace FormStyle;

namespace {

const QColor Navy{0, 0, 128};
const QColor Blue{0, 0, 192};
const QColor Yellow{255, 255, 0};

// The message box keeps its line breaks as CR LF, which is how the message is sent.
QString textOf(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    return static_cast<const QPlainTextEdit*>(field)->toPlainText().replace(QLatin1Char('\n'),
                                                                            QLatin1String("\r\n"));
}

void setTextOf(QWidget* field, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(field)->setPlainText(text);
}

QGroupBox* makeNavyFrame(const QString& caption, QWidget* parent, const char* name)
{
    auto* frame = new SnugFrame(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(verdana(9.75, true));
    setBackground(frame, Navy);
    setForeground(frame, White);
    return frame;
}

// The program's picture, which takes the focus in its turn and then shows that it has it.
class FocusablePicture : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (hasFocus())
            drawFocusMark(this, rect());
    }
};

// A field of the referral form in the desktop's colours, in the window's font rather than its frame's.
template <class Field>
Field* makeField(QWidget* frame, const char* name)
{
    auto* field = new Field(frame);
    field->setObjectName(QLatin1String(name));
    field->setFont(typingFont());
    useSystemColours(field);
    return field;
}

} // namespace

frmExitScreen::frmExitScreen()
{
    setUpWindow(this, QStringLiteral("frmExitScreen"));
    setFont(verdana(8.25));
    setBackground(this, White);
    const TwipsLayout twips(this);

    auto* Picture1 = new FocusablePicture(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(Artwork::programIcon().pixmap(32, 32));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    // Not the program's name, which the title beside it says.
    Picture1->setAccessibleName(tr("Program Icon"));
    Picture1->setFixedSize(twips.size(480, 480));

    auto* Label1 = new QLabel(tr("Halcyra v%1").arg(QCoreApplication::applicationVersion()), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont captionFont(QStringLiteral("MS Sans Serif"));
    captionFont.setStyleHint(QFont::SansSerif);
    captionFont.setPointSizeF(18);
    Label1->setFont(captionFont);
    Label1->setMinimumSize(twips.size(5310, 435));

    auto* appeal = new FittingLabel(FarewellTexts::appeal(1), this);
    Label2 = appeal;
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(verdana(9.75, true));
    Label2->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    appeal->wrapInBox(twips.size(6975, 1095));

    Check1 = new QPushButton(tr("Visit Us Now At %1").arg(mainSiteHost()), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCheckable(true);
    Check1->setCursor(Qt::PointingHandCursor);
    Check1->setFont(verdana(14.25));
    useSystemColours(Check1);
    setForeground(Check1, Blue);
    Check1->setMinimumSize(twips.size(7185, 555));
    connect(Check1, &QPushButton::toggled, this, &frmExitScreen::Check1_Click);

    cmdClose = new QPushButton(tr("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    useSystemColours(cmdClose);
    cmdClose->setMinimumSize(twips.size(1245, 375));
    connect(cmdClose, &QPushButton::clicked, this, &frmExitScreen::cmdClose_Click);

    QGroupBox* Frame2 = buildReferralForm();
    LinkLabel* lblGoToHome = nullptr;
    QGroupBox* Frame6 = buildSoftwareFrame(lblGoToHome);

    // The left column's controls stand in from its edges by different amounts, and their gaps are the
    // design's, so that the window keeps its look; the column and the window grow with their texts.
    auto* heading = new QHBoxLayout;
    heading->setSpacing(0);
    heading->addSpacing(twips.x(330));
    heading->addWidget(Picture1, 0, Qt::AlignTop);
    heading->addSpacing(twips.x(240));
    auto* title = new QVBoxLayout;
    title->setContentsMargins(0, twips.y(23), 0, 0);
    title->addWidget(Label1, 0, Qt::AlignTop);
    heading->addLayout(title);
    heading->addStretch();

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->setContentsMargins(0, twips.y(97), 0, 0);
    left->addLayout(heading);
    left->addSpacing(twips.y(143));
    TwipsLayout::addInset(left, Label2, {twips.x(90), 0, twips.x(150), 0});
    left->addSpacing(twips.y(105));
    TwipsLayout::addInset(left, Check1, {0, 0, twips.x(30), 0});
    // Should the frame on the right be the taller, the referral form stays level with its foot.
    left->addStretch();
    left->addSpacing(twips.y(165));
    left->addWidget(cmdClose, 0, Qt::AlignTrailing);
    left->addSpacing(twips.y(105));
    TwipsLayout::addInset(left, Frame2, {twips.x(90), 0, twips.x(60), 0});

    auto* columns = new QHBoxLayout;
    columns->setSpacing(twips.x(75));
    columns->addLayout(left);
    columns->addWidget(Frame6);
    QHBoxLayout* window =
        TwipsLayout::insetRow({twips.x(30), twips.y(120), twips.x(60), twips.y(30)}, columns);
    setLayout(window);
    // The window takes the size its texts need, and the user cannot drag it to another.
    window->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(cmdClose, Check1);
    setTabOrder(Check1, Picture1);
    setTabOrder(Picture1, txtName);
    setTabOrder(txtName, cmdSubmit);
    setTabOrder(cmdSubmit, txtEmail);
    setTabOrder(txtEmail, txtFriendEmail);
    setTabOrder(txtFriendEmail, txtFriendName);
    setTabOrder(txtFriendName, txtMessage);
    // The link follows the window's own controls.
    setTabOrder(txtMessage, lblGoToHome);
    // No placeholder is cleared before the user moves into a field.
    cmdClose->setFocus();

    letEnterPressFocusedButtons(this);
    centreOnFirstShow(this);

    // Above every other window, without taking the focus from the one the user is in.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

QGroupBox* frmExitScreen::buildReferralForm()
{
    const TwipsLayout twips(this);
    QGroupBox* Frame2 = makeNavyFrame(tr("Refer A Friend"), this, "Frame2");

    txtName = makeField<SnugControl<QLineEdit>>(Frame2, "txtName");
    txtEmail = makeField<SnugControl<QLineEdit>>(Frame2, "txtEmail");
    txtFriendName = makeField<SnugControl<QLineEdit>>(Frame2, "txtFriendName");
    txtFriendEmail = makeField<SnugControl<QLineEdit>>(Frame2, "txtFriendEmail");

    cmdSubmit = new SnugControl<QPushButton>(tr("Refer A Friend &Now"), Frame2);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    useSystemColours(cmdSubmit);
    cmdSubmit->setFont(verdana(8.25, true));
    connect(cmdSubmit, &QPushButton::clicked, this, &frmExitScreen::cmdSubmit_Click);

    auto* form = new QGridLayout;
    form->setHorizontalSpacing(twips.x(140));
    form->setVerticalSpacing(twips.y(75));
    for (QWidget* control :
         std::initializer_list<QWidget*>{txtName, txtEmail, txtFriendName, txtFriendEmail, cmdSubmit})
        control->setMinimumSize(twips.size(3375, 285));
    form->addWidget(txtName, 0, 0);
    form->addWidget(txtEmail, 0, 1);
    form->addWidget(txtFriendName, 1, 0);
    form->addWidget(txtFriendEmail, 1, 1);
    // The button stands a little past the middle, as the design has it, the room on either side of it
    // shared in the design's proportion as the frame grows.
    auto* submitRow = new QHBoxLayout;
    submitRow->addStretch(1920 - 85);
    submitRow->addWidget(cmdSubmit);
    submitRow->addStretch(6975 - 5295);
    form->addLayout(submitRow, 2, 0, 1, 2);
    TwipsLayout::setFrameLayout(Frame2, form, {twips.x(85), twips.y(360), twips.x(90), twips.y(90)});

    // Out of every layout and below the frame's lower edge, so it is never seen; yet Tab reaches it, a
    // screen reader reads it, and its starting text is always sent.
    txtMessage = makeField<QPlainTextEdit>(Frame2, "txtMessage");
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setTabChangesFocus(true);
    keepMessageOutOfSight();
    Frame2->installEventFilter(this);

    m_placeholders = {
        {txtName, ReferralPlaceholder::Name()},
        {txtEmail, ReferralPlaceholder::Email()},
        {txtMessage, ReferralPlaceholder::Message()},
        {txtFriendName, ReferralPlaceholder::FriendName()},
        {txtFriendEmail, ReferralPlaceholder::FriendEmail()},
    };
    for (const auto& [field, placeholder] : m_placeholders.asKeyValueRange()) {
        // With its line break the message's starting text is not taken for the placeholder, so entering
        // the field keeps it. Written once: each text written lays the message box out afresh.
        setTextOf(field, field == txtMessage ? placeholder + QLatin1String("\r\n") : placeholder);
        // The placeholder goes once the user enters the field; the name a screen reader gives stays.
        field->setAccessibleName(placeholder);
        field->installEventFilter(this);
    }
    return Frame2;
}

QGroupBox* frmExitScreen::buildSoftwareFrame(LinkLabel*& lblGoToHome)
{
    const TwipsLayout twips(this);
    QGroupBox* Frame6 = makeNavyFrame(tr("Download More Free Programs"), this, "Frame6");
    Frame6->setMinimumWidth(twips.x(3735));

    auto* Label3 = new FittingLabel(
        tr("Orvane makes free programs on a wide range of subjects: astrology, numerology, tarot, feng "
           "shui, interior design, dream meanings, love and compatibility, names and birthdays, and many "
           "more besides. Each one is small, quick to download and simple to use. There is nothing to "
           "learn and nothing to set up: type in a name or a date, press a button and read what it has to "
           "tell you. Every program is free to keep and no registration is needed. If you have enjoyed "
           "Halcyra, tell your family and friends about our programs and share them with everyone you "
           "know. The more people use them, the more new programs we can make."),
        Frame6);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(verdana(9));
    Label3->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    setForeground(Label3, White);
    Label3->wrapInBox(twips.size(3495, 3855));

    lblGoToHome = new LinkLabel(tr("Click Here To See All Our Programs"), Frame6);
    lblGoToHome->setObjectName(QStringLiteral("lblGoToHome"));
    lblGoToHome->setFont(verdana(9, true, true));
    setForeground(lblGoToHome, Yellow);
    lblGoToHome->setMinimumSize(twips.size(3585, 210));
    connect(lblGoToHome, &LinkLabel::clicked, this, &frmExitScreen::lblGoToHome_Click);

    // The blurb and the link stand in from the frame's sides by different amounts.
    auto* content = new QVBoxLayout;
    content->setSpacing(0);
    TwipsLayout::addInset(content, Label3, {twips.x(45), 0, twips.x(45), 0});
    // Should the window be taller than the frame needs, the link stays at the frame's foot.
    content->addStretch();
    content->addSpacing(twips.y(35));
    content->addWidget(lblGoToHome);
    TwipsLayout::setFrameLayout(Frame6, content, {twips.x(75), twips.y(360), twips.x(75), twips.y(115)});
    return Frame6;
}

void frmExitScreen::showAppeal(int number)
{
    Label2->setText(FarewellTexts::appeal(number));
}

void frmExitScreen::closeEvent(QCloseEvent* event)
{
    emit closing();
    QWidget::closeEvent(event);
}

bool frmExitScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == txtMessage->parentWidget())
        keepMessageOutOfSight();
    auto* field = qobject_cast<QWidget*>(watched);
    if (!m_placeholders.contains(field))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only moves between this window's controls count. A message box or another window taking the
        // activation leaves the field as it is, and so does getting the activation back.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (event->type() == QEvent::FocusIn) {
            // Once the focus has arrived: a screen reader told of the text going first takes the field
            // for the one it is already in, and never says which field the user has entered.
            QMetaObject::invokeMethod(
                this,
                [this, field = QPointer<QWidget>(field)] {
                    if (field && field->hasFocus())
                        clearPlaceholder(field);
                },
                Qt::QueuedConnection);
        } else {
            restorePlaceholder(field);
        }
        break;
    }
    case QEvent::KeyPress:
        if ((field == txtEmail || field == txtFriendEmail) &&
            static_cast<QKeyEvent*>(event)->text() == QLatin1String(" ")) {
            emit spaceRefused();
            field->setFocus();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// No layout puts a control outside its frame, so the message box keeps its place in twips: the design's,
// below the frame's lower edge however tall the frame grows, and mirrored as the frame is.
void frmExitScreen::keepMessageOutOfSight()
{
    const TwipsLayout twips(this);
    const QWidget* frame = txtMessage->parentWidget();
    QRect place = twips.rect(4800, 3600, 1815, 495);
    place.moveTop(qMax(place.top(), frame->height()));
    txtMessage->setGeometry(QStyle::visualRect(frame->layoutDirection(), frame->rect(), place));
}

void frmExitScreen::clearPlaceholder(QWidget* field)
{
    if (trimSpaces(textOf(field)) == m_placeholders.value(field))
        setTextOf(field, QString());
}

void frmExitScreen::restorePlaceholder(QWidget* field)
{
    if (trimSpaces(textOf(field)).isEmpty())
        setTextOf(field, m_placeholders.value(field));
}

void frmExitScreen::cmdClose_Click()
{
    close();
}

void frmExitScreen::Check1_Click()
{
    if (!Check1->isChecked())
        return;
    // Putting the button up toggles it once more; that call finds it up and does nothing.
    Check1->setChecked(false);
    emit linkActivated(WebPage::Home);
}

void frmExitScreen::lblGoToHome_Click()
{
    emit linkActivated(WebPage::SoftwareCatalogue);
}

void frmExitScreen::cmdSubmit_Click()
{
    emit referralRequested({trimSpaces(textOf(txtName)), trimSpaces(textOf(txtEmail)),
                            trimSpaces(textOf(txtMessage)), trimSpaces(textOf(txtFriendName)),
                            trimSpaces(textOf(txtFriendEmail))});
}
