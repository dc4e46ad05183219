#pragma once

#include "windows/referralentries.h"

#include <optional>
#include <QString>

class Desktop;
class QWidget;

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
    // the first test they fail, modal over parent: the e-mail tests, then those of SubmitReferral.
    void Submit(const ReferralEntries& formEntries, QWidget* parent);
    // Refuses the entries with one message, or builds ReferralUrl and opens it.
    void SubmitReferral(QWidget* parent);
    void OpenReferralPage() const;

private:
    Desktop& m_desktop;
};
