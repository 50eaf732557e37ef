#ifndef XPSGETSTUFFFROMFILTERRECORD_H
#define XPSGETSTUFFFROMFILTERRECORD_H

#include "XMathRect.h"

// Readers of the FilterRecord of the call in progress. Each fails the filter-record
// lock's assertion when no FilterRecord is locked.
namespace XPSGetStuffFromFilterRecord
{
XMathRect GetFilterRect();
short GetImageMode();
// {0, 0, width, height}.
XMathRect GetImageRect();
// The image rectangle at a level: shifted up for level >= 0; for a reduced level only
// the pixels that lie wholly inside the image.
XMathRect GetImageRectAtLevel(int level);
// True when the rectangle is not wholly inside the image at that level.
bool IsOutsideImage(const XMathRect& rectangle, int level);
}

// The host's filter rectangle at a level, by the same rule as the image rectangle.
XMathRect GetFilterRectAtLevel(int level);

#endif
