#pragma once

#include "platform/desktop.h"

#include <optional>
#include <QString>

// Why the entries of the input window cannot be used for a reading: the message and its icon.
struct InputRejection
{
    QString message;
    Desktop::Icon icon;
    bool nameMissing = false; // the focus then goes back to the name

    bool operator==(const InputRejection&) const = default;
};

// Checks, in order, that a name was typed and that the day exists in the month. Positions are those of
// the day list ("1" first) and the month list ("January" first); leap years are the Gregorian calendar's,
// so 29 February 1900 and 2100 do not exist and 29 February 2000 does.
std::optional<InputRejection> checkReadingInput(const QString& name, int dayPosition, int monthPosition,
                                                int year);
