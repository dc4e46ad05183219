#include "cobrand.h"

#include <cmath>

qint16 coBrandNumber(double fraction)
{
    return static_cast<qint16>(std::lround(6.0 * fraction + 1.0));
}

BrandLabel brandLabelFor(qint16 number)
{
    switch (number) {
    case 2:
    case 4:
    case 6:
        return BrandLabel::FullBrand;
    case 1:
    case 3:
    case 5:
        return BrandLabel::CoBrand;
    default:
        return BrandLabel::AsLoaded;
    }
}
