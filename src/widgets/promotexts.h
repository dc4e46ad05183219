#pragma once

#include <QCoreApplication>
#include <QString>

// The maker's invitations that the reading windows carry, in the reader's language.
namespace PromoTexts {

inline QString fullBrandInvitation()
{
    return QCoreApplication::translate(
        "PromoTexts", "Home Business Opportunity. Start your own Internet business by offering a fully "
                      "branded edition of this software from your own website. Click here to learn more.");
}

inline QString coBrandInvitation()
{
    return QCoreApplication::translate(
        "PromoTexts", "Co-brand this software for your site. Put your own name, logo and web address on "
                      "this program and give it away free to your visitors, so that every copy keeps "
                      "bringing them back to you.");
}

} // namespace PromoTexts
