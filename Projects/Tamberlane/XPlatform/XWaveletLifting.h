#ifndef XWAVELETLIFTING_H
#define XWAVELETLIFTING_H

#include <utility>

#include "XKernelFilter.h"
#include "XSubBandRegions.h"

// One level of the separable lifting transform, in place, for exactly a wanted
// region, and the region algebra that tells which larger source region it reads.
// Regions of one axis are split into their low and high sub-grid regions, lifted
// there, and the regions read are merged back into full-grid coordinates.

typedef std::pair<XMathRect, XMathRect> XLowHighRegions;
typedef unsigned XAxisMask;

inline unsigned AxisBit(int axis)
{
    return 1u << axis;
}

// (low samples, high samples) of a region along one axis, in sub-grid indices.
inline XLowHighRegions SplitRegionAlongAxis(const XMathRect& region, int axis)
{
    return XLowHighRegions(SubBandRegion(region, AxisBit(axis), 0),
                           SubBandRegion(region, AxisBit(axis), AxisBit(axis)));
}

// The full-grid region that holds both a low and a high sub-grid region.
inline XMathRect MergeRegionsAlongAxis(const XMathRect& low, const XMathRect& high, int axis)
{
    return BoundingUnion(FullGridRegion(low, AxisBit(axis), 0), FullGridRegion(high, AxisBit(axis), AxisBit(axis)));
}

// The views of the even and of the odd samples along one axis.
template <class T>
std::pair<XRasterAccessor<2, T>, XRasterAccessor<2, T>> SplitAccessorAlongAxis(const XRasterAccessor<2, T>& accessor,
                                                                               int axis)
{
    return std::make_pair(SubBandAccessor(accessor, AxisBit(axis), 0),
                          SubBandAccessor(accessor, AxisBit(axis), AxisBit(axis)));
}

// Lifts the low samples S and the high samples D along one axis so that exactly
// they are finished; answers (low region read, high region read).
// Forward: every d that the update of S needs is predicted first, then S is
// updated. Inverse: every s that the inverse prediction of D needs is
// un-updated first, then D is un-predicted.
template <class T>
XLowHighRegions LiftAxis(const XRasterAccessor<2, T>& low, const XRasterAccessor<2, T>& high,
                         const XMathRect& wantedLow, const XMathRect& wantedHigh, XLiftingDirection direction,
                         bool transform, int axis)
{
    if (direction == kForwardLifting)
    {
        const XMathRect updateReads = UpdateStep(low, high, wantedLow, axis, false);
        const XMathRect predicted = BoundingUnion(wantedHigh, updateReads);
        const XMathRect lowRead = PredictStep(high, low, predicted, axis, transform);
        const XMathRect highRead = UpdateStep(low, high, wantedLow, axis, transform);
        return XLowHighRegions(lowRead, highRead);
    }
    const XMathRect predictReads = InversePredictStep(high, low, wantedHigh, axis, false);
    const XMathRect updated = BoundingUnion(wantedLow, predictReads);
    const XMathRect highRead = InverseUpdateStep(low, high, updated, axis, transform);
    const XMathRect lowRead = InversePredictStep(high, low, wantedHigh, axis, transform);
    return XLowHighRegions(lowRead, highRead);
}

// The axis lifted first: the highest masked axis forward (y before x), the
// lowest inverse (x before y), so the inverse undoes the forward order.
inline int FirstLiftedAxis(XAxisMask mask, XLiftingDirection direction)
{
    if (direction == kForwardLifting)
        return (mask & AxisBit(1)) ? 1 : 0;
    return (mask & AxisBit(0)) ? 0 : 1;
}

// Lifts the region over the masked axes (transform true) or only works out the
// source region that doing so reads (transform false), and answers that region.
// Each axis is lifted over the region that the axes after it will read, so that
// all of that is finished before they run.
template <class T>
XMathRect LiftAxes(const XRasterAccessor<2, T>& accessor, const XMathRect& region, XLiftingDirection direction,
                   bool transform, XAxisMask mask)
{
    if (mask == 0)
        return region;
    const int axis = FirstLiftedAxis(mask, direction);
    const XAxisMask remaining = mask & ~AxisBit(axis);
    const XMathRect laterReads = LiftAxes(accessor, region, direction, false, remaining);
    const XLowHighRegions wanted = SplitRegionAlongAxis(laterReads, axis);
    const std::pair<XRasterAccessor<2, T>, XRasterAccessor<2, T>> views = SplitAccessorAlongAxis(accessor, axis);
    const XLowHighRegions read =
        LiftAxis(views.first, views.second, wanted.first, wanted.second, direction, transform, axis);
    const XMathRect sourceRegion = MergeRegionsAlongAxis(read.first, read.second, axis);
    LiftAxes(accessor, region, direction, transform, remaining);
    return sourceRegion;
}

#endif
