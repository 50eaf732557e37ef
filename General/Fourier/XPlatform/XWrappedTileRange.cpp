/*
 * Converts a rectangle into the index range of the lattice points it contains, one axis at a time.
 */
#include "XWrappedTileRange.h"

#include "XAssert.h"
#include "XIntegerDivision.h"

#include <algorithm>

XMathRect WrappedTileRange(const XMathRect& r, const XMathVector<2, int>& step, const XMathVector<2, int>& origin)
{
    XMathRect indices = {};
    for (int axis = 0; axis < 2; ++axis)
    {
        XASSERT(step[axis] > 0);
        // With origin 0 and step 4, the range [5, 12) gives first = ceil(5 / 4) = 2 and last =
        // floor(11 / 4) = 2, so the indices are [2, 3), which is the single point 8.
        const int first = CeilDivide(r.Low(axis) - origin[axis], step[axis]);
        const int last = FloorDivide(r.High(axis) - 1 - origin[axis], step[axis]);
        indices.Low(axis) = first;
        indices.High(axis) = std::max(last + 1, first);
    }
    return indices;
}
