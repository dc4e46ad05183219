#pragma once

#include <optional>
#include <QString>

class Desktop;

// What the five referral fields of the farewell window start with, in the reader's language. A field
// that still holds its placeholder counts as left empty.
namespace ReferralPlaceholder {

QString Name();
QString Email();
QString Message();
QString FriendName();
QString FriendEmail();

} // namespace ReferralPlaceholder

// The five texts a referral sends, as the farewell window's fields hold them.
struct ReferralEntries
{
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// Removes leading and trailing spaces only: tabs and line breaks are part of the text.
QString trimSpaces(const QString& text);

// The first e-mail test a referral fails, as the message that says so: two equal addresses, or one
// lacking "@" or ".".
std::optional<QString> emailRefusal(const ReferralEntries& entries);

// The message for the first of the name, the message and the friend's name that is empty or still its
// placeholder.
std::optional<QString> missingEntryMessage(const ReferralEntries& entries);

// The maker's refer-a-friend page with the five entries and the product's home page as the query
// items taf1 to taf6. Every value is percent-encoded as UTF-8, so that "&", "=", "#", "+" or a line
// break in an entry stays inside its own item.
QString referralAddress(const ReferralEntries& entries);

// The refer-a-friend request: the entries last taken from the farewell window and the address last
// built from them, which the browser is asked to open.
class modTellAFriend
{
public:
    explicit modTellAFriend(Desktop& desktop);

    ReferralEntries entries;
    QString ReferralUrl;

    // Takes the entries of the farewell window's form and sends them, or refuses them with the message of
    // the first test they fail: the e-mail tests, then those of SubmitReferral.
    void Submit(const ReferralEntries& formEntries);
    // Refuses the entries with one message, or builds ReferralUrl and opens it.
    void SubmitReferral();
    void OpenReferralPage() const;

private:
    Desktop& m_desktop;
};
