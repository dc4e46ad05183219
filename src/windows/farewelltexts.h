#pragma once

#include "platform/links.h"

#include <QCoreApplication>
#include <QString>

namespace FarewellTexts {

inline constexpr int AppealCount = 4;

// The farewell window's appeals to visit the maker's forum, by the number drawn when it loads.
// Number 1 is also what the window shows before the draw.
inline QString appeal(int number)
{
    static const char* const Appeals[AppealCount] = {
        QT_TRANSLATE_NOOP(
            "FarewellTexts",
            "Programs like Halcyra can only be made, and kept up to date, with the support of users like "
            "you. "
            "The best way to give us that support is to visit the Orvane Forum at %1 regularly, and to join "
            "in all its discussions."),
        QT_TRANSLATE_NOOP(
            "FarewellTexts",
            "Please visit the Orvane Forum at %1 regularly and take part in its discussions. Without your "
            "visits and your posts we cannot keep maintaining these free programs, so please drop in and "
            "have your say."),
        QT_TRANSLATE_NOOP(
            "FarewellTexts",
            "The Orvane Forum at %1 is a free online discussion forum on esoteric subjects. Please do visit "
            "it regularly and so help us to maintain this program."),
        QT_TRANSLATE_NOOP(
            "FarewellTexts",
            "The Orvane Forum at %1 needs your help. Every time you visit it and take part in one of its "
            "discussions, you help us to maintain this program and to develop more free programs like it."),
    };
    return QCoreApplication::translate("FarewellTexts", Appeals[number]).arg(mainSiteHost());
}

} // namespace FarewellTexts
