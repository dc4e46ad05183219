#include "modtellafriend.h"

#include "platform/desktop.h"
#include "platform/links.h"

#include <QCoreApplication>
#include <QUrl>

std::optional<QString> emailRefusal(const ReferralEntries& entries)
{
    const QString email = trimSpaces(entries.email);
    const QString friendEmail = trimSpaces(entries.friendEmail);
    if (email == friendEmail)
        return QCoreApplication::translate("modTellAFriend", "Please Enter Distinct Email Addresses");
    for (const QChar required : {QLatin1Char('@'), QLatin1Char('.')}) {
        if (!email.contains(required) || !friendEmail.contains(required))
            return QCoreApplication::translate("modTellAFriend", "Please Enter Proper Email Address");
    }
    return std::nullopt;
}

std::optional<QString> missingEntryMessage(const ReferralEntries& entries)
{
    const struct
    {
        const QString& text;
        QString placeholder;
        const char* message;
    } required[] = {
        {entries.name, ReferralPlaceholder::Name(),
         QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Your Name")},
        {entries.message, ReferralPlaceholder::Message(),
         QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Your Message")},
        {entries.friendName, ReferralPlaceholder::FriendName(),
         QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Your Friend's Name")},
    };
    for (const auto& entry : required) {
        const QString text = trimSpaces(entry.text);
        if (text.isEmpty() || text == entry.placeholder)
            return QCoreApplication::translate("modTellAFriend", entry.message);
    }
    return std::nullopt;
}

QString referralAddress(const ReferralEntries& entries)
{
    const QString values[] = {
        entries.name,        entries.email,
        entries.message,     entries.friendName,
        entries.friendEmail, QStringLiteral("http://") + productSiteHost() + QLatin1Char('/'),
    };
    QString address = QStringLiteral("http://") + mainSiteHost() + QStringLiteral("/ovra-refer-a-friend.php");
    QLatin1Char separator('?');
    int key = 1;
    for (const QString& value : values) {
        address += separator + QStringLiteral("taf%1=").arg(key++) +
                   QString::fromLatin1(QUrl::toPercentEncoding(value));
        separator = QLatin1Char('&');
    }
    return address;
}

modTellAFriend::modTellAFriend(Desktop& desktop)
    : m_desktop(desktop)
{}

void modTellAFriend::Submit(const ReferralEntries& formEntries, QWidget* parent)
{
    // Kept even when a test refuses them.
    entries = formEntries;
    if (const auto refusal = emailRefusal(entries)) {
        m_desktop.showMessage(parent, *refusal, Desktop::Icon::Critical);
        return;
    }
    SubmitReferral(parent);
}

void modTellAFriend::SubmitReferral(QWidget* parent)
{
    if (const auto message = missingEntryMessage(entries)) {
        m_desktop.showMessage(parent, *message, Desktop::Icon::Critical);
        return;
    }
    ReferralUrl = referralAddress(entries);
    OpenReferralPage();
}

void modTellAFriend::OpenReferralPage() const
{
    // The address is already encoded throughout; strict parsing keeps every escape as it stands.
    m_desktop.openUrl(QUrl::fromEncoded(ReferralUrl.toLatin1(), QUrl::StrictMode));
}
