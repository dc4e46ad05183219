#pragma once

#include "windows/brandlabel.h"

#include <QtGlobal>

// 6r + 1 rounded to the nearest whole number: 1 to 7, where 1 and 7 come up half as often as the rest.
qint16 coBrandNumber(double fraction);

// Even numbers show the full-brand label, odd ones below 7 the co-brand label, and 7 keeps the window's
// own stacking, which has the full-brand label in front.
BrandLabel brandLabelFor(qint16 number);
