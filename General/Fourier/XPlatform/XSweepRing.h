#ifndef XSWEEPRING_H
#define XSWEEPRING_H

#include "XFloatRasterRegions.h"
#include "XInterval.h"
#include "XMathRect.h"

#include <algorithm>

// A family of column strips: strip k covers the columns [first + k * step, end + k * step).
struct XRing
{
    int first;
    int end;
    int step;
};

// The strips k of the ring whose columns meet the interval, as [k0, k1) (never running backwards).
XInterval RingRange(const XRing& ring, const XInterval& columns);

// Fails an assertion unless the ring step is a positive power of two. A step of 0 (a raster one sample wide)
// would leave the strips undefined.
void CheckRingStep(int step);

// The point form: every point of r, x in the outer loop, y in the inner.
template <class Functor>
void VisitPoints(Functor& functor, const XMathRect& r)
{
    for (int x = r.x0; x < r.x1; ++x)
        for (int y = r.y0; y < r.y1; ++y)
            functor.Visit(x, y);
}

// The row form: every row of r, each handed over whole so the functor can run pointers along it.
template <class Functor>
void VisitRows(Functor& functor, const XMathRect& r)
{
    if (r.x1 > r.x0)
        for (int y = r.y0; y < r.y1; ++y)
            functor.VisitRow(r.x0, r.x1, y);
}

// Visits every point of r once. r is cut into strips of `step` columns, within which a periodic raster of width
// 2 * step is contiguous: each strip's first column goes through the point form, the rest through the row form
// when it is at least 3 columns wide (point form otherwise). The functor provides Visit(x, y) and
// VisitRow(x0, x1, y).
template <class Functor>
void SweepRingRect(Functor& functor, const XMathRect& r, int step)
{
    CheckRingStep(step);
    const XInterval columns = IntervalFromEnds(r.x0, r.x1);
    const XRing ring = {0, step, step};
    const XInterval strips = RingRange(ring, columns);
    for (int k = strips.low; k < strips.high; ++k)
    {
        const int firstColumn = k * step;
        VisitPoints(functor, IntersectRect({firstColumn, r.y0, firstColumn + 1, r.y1}, r));
        const XMathRect rest = IntersectRect({firstColumn + 1, r.y0, firstColumn + step, r.y1}, r);
        if (rest.x1 - rest.x0 < 3)
            VisitPoints(functor, rest);
        else
            VisitRows(functor, rest);
    }
}

// The ring sweep over the whole of a periodic raster of width W and height H.
template <class Functor>
void SweepWholeRaster(Functor& functor, int width, int height)
{
    SweepRingRect(functor, XMathRect{0, 0, width, height}, width / 2);
}

#endif
