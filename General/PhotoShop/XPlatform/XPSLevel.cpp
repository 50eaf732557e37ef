/*
 * Scales rectangles between resolution levels by powers of two. Going up uses plain
 * multiplication; going down uses division that keeps only whole pixels. The inward, outward and
 * level-to-level variants share the same ceiling and floor helpers.
 */
#include "XPSLevel.h"

#include <algorithm>

#include "XAssert.h"
#include "XIntegerDivision.h"

namespace
{
XMathRect DivideRoundingInward(const XMathRect& r, int divisorX, int divisorY)
{
    // The lower corner is rounded up and the upper corner down. For example, {1, 0, 7, 8} over 4
    // gives {1, 0, 1, 2}.
    return XMathRect{CeilDivide(r.x0, divisorX), CeilDivide(r.y0, divisorY), FloorDivide(r.x1, divisorX),
                     FloorDivide(r.y1, divisorY)};
}
}

XMathRect ScaleRectToLevel(const XMathRect& r, int level)
{
    XASSERT(level >= -30 && level <= 30);
    if (level >= 0)
        return MultiplyRect(r, 1 << level);
    XMathRect scaled = DivideRoundingInward(r, 1 << -level, 1 << -level);
    // The clamp keeps a rectangle narrower than the divisor empty rather than inverted. For
    // example, {1, 0, 3, 4} at level -2 divides to {1, 0, 0, 1} and is clamped to {1, 0, 1, 1}.
    scaled.x1 = std::max(scaled.x1, scaled.x0);
    scaled.y1 = std::max(scaled.y1, scaled.y0);
    return scaled;
}

XMathRect MultiplyRect(const XMathRect& r, int factor)
{
    const int x0 = r.x0 * factor;
    const int y0 = r.y0 * factor;
    // Multiplying keeps a well-formed rectangle ordered for a positive factor; the max only
    // matters for an inverted input.
    return XMathRect{x0, y0, std::max(x0, r.x1 * factor), std::max(y0, r.y1 * factor)};
}

XMathRect DivideRectInward(const XMathRect& r, int divisorX, int divisorY)
{
    const XMathRect divided = DivideRoundingInward(r, divisorX, divisorY);
    return XMathRect::FromCorners(divided.LowCorner(), divided.HighCorner());
}

XMathRect DivideRectOutward(const XMathRect& r, int divisorX, int divisorY)
{
    return XMathRect{FloorDivide(r.x0, divisorX), FloorDivide(r.y0, divisorY), CeilDivide(r.x1, divisorX),
                     CeilDivide(r.y1, divisorY)};
}

XMathRect ConvertRectBetweenLevels(const XMathRect& r, int fromLevel, int toLevel)
{
    XASSERT(toLevel - fromLevel >= -30 && toLevel - fromLevel <= 30);
    // Going up needs no rounding; going down divides inward. For example, from level 0 to -1, {1,
    // 1, 5, 5} becomes {1, 1, 2, 2}.
    if (toLevel >= fromLevel)
        return MultiplyRect(r, 1 << (toLevel - fromLevel));
    const int divisor = 1 << (fromLevel - toLevel);
    return DivideRectInward(r, divisor, divisor);
}
