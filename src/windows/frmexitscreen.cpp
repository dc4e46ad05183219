#include "frmexitscreen.h"

#include "widgets/artwork.h"
#include "widgets/focusmark.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "windows/farewelltexts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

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
    auto* frame = new QGroupBox(caption, parent);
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
    const Twips twips(this);

    auto* Picture1 = new FocusablePicture(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(Artwork::programIcon().pixmap(32, 32));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    // Not the program's name, which the title beside it says.
    Picture1->setAccessibleName(tr("Program Icon"));
    twips.place(Picture1, 360, 217, 480, 480);

    auto* Label1 = new QLabel(tr("Halcyra v%1").arg(QCoreApplication::applicationVersion()), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont captionFont(QStringLiteral("MS Sans Serif"));
    captionFont.setStyleHint(QFont::SansSerif);
    captionFont.setPointSizeF(18);
    Label1->setFont(captionFont);
    twips.place(Label1, 1080, 240, 5310, 435);

    Label2 = new QLabel(FarewellTexts::appeal(1), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(verdana(9.75, true));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips.place(Label2, 120, 840, 6975, 1095);

    Check1 = new QPushButton(tr("Visit Us Now At %1").arg(mainSiteHost()), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCheckable(true);
    Check1->setCursor(Qt::PointingHandCursor);
    Check1->setFont(verdana(14.25));
    useSystemColours(Check1);
    setForeground(Check1, Blue);
    twips.place(Check1, 30, 2040, 7185, 555);
    connect(Check1, &QPushButton::toggled, this, &frmExitScreen::Check1_Click);

    cmdClose = new QPushButton(tr("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    useSystemColours(cmdClose);
    twips.place(cmdClose, 6000, 2760, 1245, 375);
    connect(cmdClose, &QPushButton::clicked, this, &frmExitScreen::cmdClose_Click);

    buildReferralForm();
    LinkLabel* lblGoToHome = buildSoftwareFrame();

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

    setFixedClientSize(this, twips.size(11115, 4725));
    centreOnScreen(this);

    // Above every other window, without taking the focus from the one the user is in.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void frmExitScreen::buildReferralForm()
{
    const Twips twips(this);
    QGroupBox* Frame2 = makeNavyFrame(tr("Refer A Friend"), this, "Frame2");
    twips.place(Frame2, 120, 3240, 7065, 1455);

    txtName = makeField<QLineEdit>(Frame2, "txtName");
    twips.place(txtName, 85, 360, 3375, 285);
    txtEmail = makeField<QLineEdit>(Frame2, "txtEmail");
    twips.place(txtEmail, 3600, 360, 3375, 285);
    txtFriendName = makeField<QLineEdit>(Frame2, "txtFriendName");
    twips.place(txtFriendName, 85, 720, 3375, 285);
    txtFriendEmail = makeField<QLineEdit>(Frame2, "txtFriendEmail");
    twips.place(txtFriendEmail, 3600, 720, 3375, 285);

    cmdSubmit = new QPushButton(tr("Refer A Friend &Now"), Frame2);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    useSystemColours(cmdSubmit);
    cmdSubmit->setFont(verdana(8.25, true));
    twips.place(cmdSubmit, 1920, 1080, 3375, 285);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmExitScreen::cmdSubmit_Click);

    // Placed below the frame's lower edge, so it is never seen; its starting text is always sent.
    txtMessage = makeField<QPlainTextEdit>(Frame2, "txtMessage");
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setTabChangesFocus(true);
    twips.place(txtMessage, 4800, 3600, 1815, 495);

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
}

LinkLabel* frmExitScreen::buildSoftwareFrame()
{
    const Twips twips(this);
    QGroupBox* Frame6 = makeNavyFrame(tr("Download More Free Programs"), this, "Frame6");
    twips.place(Frame6, 7320, 120, 3735, 4575);

    auto* Label3 = new QLabel(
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
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setForeground(Label3, White);
    twips.place(Label3, 120, 360, 3495, 3855);

    auto* lblGoToHome = new LinkLabel(tr("Click Here To See All Our Programs"), Frame6);
    lblGoToHome->setObjectName(QStringLiteral("lblGoToHome"));
    lblGoToHome->setFont(verdana(9, true, true));
    setForeground(lblGoToHome, Yellow);
    twips.place(lblGoToHome, 75, 4250, 3585, 210);
    connect(lblGoToHome, &LinkLabel::clicked, this, &frmExitScreen::lblGoToHome_Click);
    return lblGoToHome;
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
