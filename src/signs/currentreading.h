#pragma once

#include <QString>

// The reading being shown: what the input window took from the user and the sign it led to.
struct CurrentReading
{
    qint16 birthDay = 0;
    QString birthMonthName; // English, "January" to "December"
    QString sunSignName;    // spelled as in the sign catalogue; empty before the first reading
};
