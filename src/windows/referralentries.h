#pragma once

#include <QString>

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
