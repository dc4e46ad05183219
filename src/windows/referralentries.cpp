#include "referralentries.h"

#include <QCoreApplication>

QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == QLatin1Char(' '))
        ++first;
    while (end > first && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.sliced(first, end - first);
}

namespace ReferralPlaceholder {

QString Name()
{
    return QCoreApplication::translate("ReferralPlaceholder", "Your Name");
}

QString Email()
{
    return QCoreApplication::translate("ReferralPlaceholder", "Your Email Address");
}

QString Message()
{
    return QCoreApplication::translate("ReferralPlaceholder", "Your Message");
}

QString FriendName()
{
    return QCoreApplication::translate("ReferralPlaceholder", "Friend's Name");
}

QString FriendEmail()
{
    return QCoreApplication::translate("ReferralPlaceholder", "Friend's Email Address");
}

} // namespace ReferralPlaceholder
