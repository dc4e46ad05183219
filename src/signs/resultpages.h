#pragma once

#include <QString>

// The two pages of a reading, as the sign operations write them: the value labels by their number,
// the two trait boxes and the sign picture by its number in the window's image list, counted from 1.
class ResultPages
{
public:
    virtual ~ResultPages() = default;

    virtual void setResultText(int index, const QString& text) = 0;
    virtual void setTraitsText(int index, const QString& text) = 0;
    virtual void setSignPicture(int pictureNumber) = 0;
};
