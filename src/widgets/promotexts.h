#pragma once

#include <QString>

// The maker's invitations that the reading windows carry.
namespace PromoTexts {

inline QString fullBrandInvitation()
{
    return QStringLiteral(
        "Home Business Opportunity. Start your own Internet business by offering a fully "
        "branded edition of this software from your own website. Click here to learn more.");
}

inline QString coBrandInvitation()
{
    return QStringLiteral("Co-brand this software for your site. Put your own name, logo and web address on "
                          "this program and give it away free to your visitors, so that every copy keeps "
                          "bringing them back to you.");
}

} // namespace PromoTexts
