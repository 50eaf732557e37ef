/*
 * Chooses between two input strategies after rounding the request outwards to a 100-pixel grid,
 * then forwards every query to the chosen worker. A rounded rectangle inside the image at the
 * level is read straight from the host's input buffer. One that reaches beyond the image gets a
 * reflected copy in a buffer of its own.
 */
#include "XPSInputImageLock.h"

#include <algorithm>

#include "XIntegerDivision.h"
#include "XPSGetStuffFromFilterRecord.h"
#include "XPSInputImageLockUsingInputImage.h"
#include "XPSInputImageLockUsingLockedPixelBuffer.h"

namespace
{
const int kRounding = 100;

int RoundDown(int value)
{
    return FloorDivide(value, kRounding) * kRounding;
}

int RoundUp(int value)
{
    return CeilDivide(value, kRounding) * kRounding;
}
}

XMathRect XPSInputImageLock::RoundOutwardsToHundreds(const XMathRect& r)
{
    const int x0 = RoundDown(r.x0);
    const int y0 = RoundDown(r.y0);
    // The max keeps the result from inverting. For example, {150, 30, 230, 99} becomes {100, 0,
    // 300, 100}.
    const XMathRect rounded = {x0, y0, std::max(x0, RoundUp(r.x1)), std::max(y0, RoundUp(r.y1))};
    return rounded;
}

XPSInputImageLock::XPSInputImageLock(const XMathRect& r, int level)
{
    const XMathRect rounded = RoundOutwardsToHundreds(r);
    // The test uses the rounded rectangle, since that is what the worker will ask the host for.
    if (XPSGetStuffFromFilterRecord::IsOutsideImage(rounded, level))
        worker.reset(new XPSInputImageLockUsingLockedPixelBuffer(rounded, level));
    else
        worker.reset(new XPSInputImageLockUsingInputImage(rounded, level));
}

XPSPixelMap XPSInputImageLock::GetPixelMap() const
{
    return worker->GetPixelMap();
}

int XPSInputImageLock::GetLevel() const
{
    return worker->GetLevel();
}
