/*
 * Small helpers converting between intervals, rectangles at coarser scales and origin-based raster
 * views.
 */
#include "XRectangleHelpers.h"

#include "XIntegerDivision.h"
#include "XInterval.h"

#include <algorithm>

XInterval IntervalFromEnds(int low, int high)
{
    // The ends pass through XMathRect's corner construction with y fixed at 0, and its x range
    // becomes the interval.
    const XMathRect oneAxis = XMathRect::FromCorners(XMathVector<2, int>{{low, 0}}, XMathVector<2, int>{{high, 0}});
    const XInterval interval = {oneAxis.x0, oneAxis.x1};
    return interval;
}

XMathRect ScaleRectDownOutward(const XMathRect& r, int fx, int fy)
{
    // With fx = 4, x0 = -5 gives -2 and x1 = 5 gives 2.
    return XMathRect::FromCorners(XMathVector<2, int>{{FloorDivide(r.x0, fx), FloorDivide(r.y0, fy)}},
                                  XMathVector<2, int>{{CeilDivide(r.x1, fx), CeilDivide(r.y1, fy)}});
}

XRasterAccessor<2, float> RasterOriginView(const XRasterAccessor<2, float>& view)
{
    XRasterAccessor<2, float> moved = view;
    // The pointer is taken at the old low corner before the bounds are reset to start at 0.
    moved.data = &view.At(view.low[0], view.low[1]);
    for (int axis = 0; axis < 2; ++axis)
    {
        moved.low[axis] = 0;
        moved.high[axis] = std::max(0, view.high[axis] - view.low[axis]);
    }
    return moved;
}
