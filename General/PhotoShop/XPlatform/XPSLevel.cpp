#include "XPSLevel.h"

#include <algorithm>

#include "XAssert.h"
#include "XIntegerDivision.h"

XMathRect ScaleRectToLevel(const XMathRect& r, int level)
{
    XASSERT(level >= -30 && level <= 30);
    XMathRect scaled;
    if (level >= 0)
    {
        const int factor = 1 << level;
        scaled = XMathRect{r.x0 * factor, r.y0 * factor, r.x1 * factor, r.y1 * factor};
    }
    else
    {
        const int divisor = 1 << -level;
        scaled = XMathRect{CeilDivide(r.x0, divisor), CeilDivide(r.y0, divisor), FloorDivide(r.x1, divisor),
                           FloorDivide(r.y1, divisor)};
    }
    scaled.x1 = std::max(scaled.x1, scaled.x0);
    scaled.y1 = std::max(scaled.y1, scaled.y0);
    return scaled;
}
