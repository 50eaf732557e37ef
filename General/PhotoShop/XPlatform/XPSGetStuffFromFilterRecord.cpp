/*
 * Reads rectangles and the image mode from the FilterRecord of the locked call, converts host
 * rectangles to the program's corner form and scales them to a level.
 */
#include "XPSGetStuffFromFilterRecord.h"

#include "XPSFilterRecordLock.h"
#include "XPSHostRect.h"
#include "XPSLevel.h"

namespace XPSGetStuffFromFilterRecord
{
XMathRect GetFilterRect()
{
    return RectFromHostRect(XPSFilterRecordLock::GetFilterRecord()->filterRect);
}

short GetImageMode()
{
    return XPSFilterRecordLock::GetFilterRecord()->imageMode;
}

XMathRect GetImageRect()
{
    const PSPoint size = XPSFilterRecordLock::GetFilterRecord()->imageSize;
    // The image always starts at the origin; imageSize supplies only the width (h) and the height
    // (v).
    const XMathRect image = {0, 0, size.h, size.v};
    return image;
}

XMathRect GetImageRectAtLevel(int level)
{
    return ScaleRectToLevel(GetImageRect(), level);
}

bool IsOutsideImage(const XMathRect& rectangle, int level)
{
    const XMathRect image = GetImageRectAtLevel(level);
    // Any single edge beyond the image makes this true, even when the rectangle itself has no
    // area.
    return rectangle.x0 < image.x0 || rectangle.y0 < image.y0 || rectangle.x1 > image.x1 || rectangle.y1 > image.y1;
}
}

XMathRect GetFilterRectAtLevel(int level)
{
    return ScaleRectToLevel(XPSGetStuffFromFilterRecord::GetFilterRect(), level);
}
