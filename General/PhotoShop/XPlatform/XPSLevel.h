#ifndef XPSLEVEL_H
#define XPSLEVEL_H

#include "XMathRect.h"

// Levels name resolutions: 0 is the image's own, -n the image reduced by 2^n in
// each direction.

// A rectangle of level 0 at another level. Level >= 0: every coordinate is
// multiplied by 2^level, the upper corner raised to at least the lower one.
// Level < 0: divided by d = 2^-level keeping only the pixels wholly inside
// (lower corner rounded up, upper corner down, the upper raised to at least the
// lower one). Levels from -30 to 30.
XMathRect ScaleRectToLevel(const XMathRect& r, int level);

// Every coordinate multiplied by the factor, the upper corner raised to at least the
// lower one.
XMathRect MultiplyRect(const XMathRect& r, int factor);

// x0 and y0 divided rounding up, x1 and y1 rounding down, so that the result lies inside
// the exact quotient; an inverted result (r narrower than a divisor) fails an assertion.
XMathRect DivideRectInward(const XMathRect& r, int divisorX, int divisorY);

// x0 and y0 divided rounding down, x1 and y1 rounding up: the smallest rectangle that
// covers the exact quotient.
XMathRect DivideRectOutward(const XMathRect& r, int divisorX, int divisorY);

// A rectangle of one level at another: multiplied going up, divided inward going down.
XMathRect ConvertRectBetweenLevels(const XMathRect& r, int fromLevel, int toLevel);

#endif
