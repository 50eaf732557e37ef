#ifndef XSUBBANDREGIONS_H
#define XSUBBANDREGIONS_H

#include <algorithm>
#include <cstddef>

#include "XIntegerDivision.h"
#include "XMathRect.h"
#include "XRasterAccessor.h"

// Region and grid arithmetic of the wavelet pyramid.
//
// A region is an XMathRect of absolute sample coordinates of one level (x the
// column, y the row, upper bounds exclusive); it may reach below 0 or beyond the
// image. Along an axis the samples split into the low (even) ones at 2i and the
// high (odd) ones at 2i + 1, both indexed by i. A band is numbered by its parity
// bits, bit 0 for x and bit 1 for y: band 0 holds the coarse samples, bands 1, 2
// and 3 the detail. An axis mask says along which axes a grid is split
// (bit 0 = x, bit 1 = y); along an unmasked axis indices are coordinates.

// The offset of a band along an axis: 1 for the odd samples, 0 for the even ones.
inline int BandOffset(unsigned band, int axis)
{
    return int((band >> axis) & 1u);
}

inline bool AxisIsMasked(unsigned axisMask, int axis)
{
    return ((axisMask >> axis) & 1u) != 0;
}

// The indices i of the samples o + 2i that lie in [low, high). Floor and ceiling
// are exact for negative coordinates; an empty result collapses onto its low
// bound and never runs backwards.
inline void SubGridRange(int low, int high, int offset, int& indexLow, int& indexHigh)
{
    indexLow = CeilDivide(low - offset, 2);
    indexHigh = std::max(FloorDivide(high - 1 - offset, 2) + 1, indexLow);
}

// The sub-grid indices of the band's samples that lie inside the region.
inline XMathRect SubBandRegion(const XMathRect& region, unsigned axisMask, unsigned band)
{
    XMathRect result = region;
    for (int axis = 0; axis < 2; ++axis)
        if (AxisIsMasked(axisMask, axis))
            SubGridRange(region.Low(axis), region.High(axis), BandOffset(band, axis), result.Low(axis),
                         result.High(axis));
    return result;
}

// The smallest full-grid region that holds the band's samples of a sub-grid
// region: [i0, i1) becomes [2 i0 + o, 2 (i1 - 1) + o + 1), never inverted.
inline XMathRect FullGridRegion(const XMathRect& subRegion, unsigned axisMask, unsigned band)
{
    XMathRect result = subRegion;
    for (int axis = 0; axis < 2; ++axis)
        if (AxisIsMasked(axisMask, axis))
        {
            const int offset = BandOffset(band, axis);
            const int low = 2 * subRegion.Low(axis) + offset;
            result.Low(axis) = low;
            result.High(axis) = std::max(low, 2 * (subRegion.High(axis) - 1) + offset + 1);
        }
    return result;
}

// Per axis the smaller low and the larger high bound, the high bound raised to
// at least the low one. Empty operands take part with their bounds.
inline XMathRect BoundingUnion(const XMathRect& a, const XMathRect& b)
{
    XMathRect result;
    for (int axis = 0; axis < 2; ++axis)
    {
        result.Low(axis) = std::min(a.Low(axis), b.Low(axis));
        result.High(axis) = std::max(result.Low(axis), std::max(a.High(axis), b.High(axis)));
    }
    return result;
}

// Whether every sample of inner lies in outer, compared bound by bound.
inline bool RegionContains(const XMathRect& outer, const XMathRect& inner)
{
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
}

template <class T>
XMathRect AccessorBox(const XRasterAccessor<2, T>& accessor)
{
    return {accessor.low[0], accessor.low[1], accessor.high[0], accessor.high[1]};
}

template <class T>
XRasterAccessor<2, T> WithBox(XRasterAccessor<2, T> accessor, const XMathRect& box)
{
    for (int axis = 0; axis < 2; ++axis)
    {
        accessor.low[axis] = box.Low(axis);
        accessor.high[axis] = box.High(axis);
    }
    return accessor;
}

// The strided view of one band's samples: the origin moved to the band's first
// sample, the step doubled along every masked axis, and the box the sub-grid
// region of the accessor's box. Element i of the view is element 2i + o of the
// accessor. No sample is copied.
template <class T>
XRasterAccessor<2, T> SubBandAccessor(const XRasterAccessor<2, T>& accessor, unsigned axisMask, unsigned band)
{
    XRasterAccessor<2, T> view = WithBox(accessor, SubBandRegion(AccessorBox(accessor), axisMask, band));
    for (int axis = 0; axis < 2; ++axis)
        if (AxisIsMasked(axisMask, axis))
        {
            view.data += std::ptrdiff_t(BandOffset(band, axis)) * accessor.step[axis];
            view.step[axis] *= 2;
        }
    return view;
}

#endif
