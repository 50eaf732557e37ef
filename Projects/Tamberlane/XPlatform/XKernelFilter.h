#ifndef XKERNELFILTER_H
#define XKERNELFILTER_H

#include <cstddef>

#include "XAssert.h"
#include "XMathRect.h"
#include "XMathVector.h"
#include "XRasterAccessor.h"
#include "XSubBandRegions.h"

// The four lifting steps of the interpolating (4,2) wavelet along one axis.
// Along the lifted axis s_k is the low (even) sample 2k and d_k the high (odd)
// sample 2k + 1; the target and source accessors are the sub-band views of one
// raster (SubBandAccessor), so index k of either is sub-grid index k. Across the
// axis indices are plain coordinates.
//
//   predict:         d_k -= 9/16 (s_k + s_k+1) - 1/16 (s_k-1 + s_k+2)
//   update:          s_k += 1/4 (d_k-1 + d_k)
//   inverse update:  s_k -= 1/4 (d_k-1 + d_k)
//   inverse predict: d_k += 9/16 (s_k + s_k+1) - 1/16 (s_k-1 + s_k+2)
//
// Every step works on a target region and returns the source region that it
// reads; with transform false it only answers that region (a dry run, used to
// work out what a transform needs before asking for it). The kernels never pad
// or mirror: a raster that lacks a sample they need fails an assertion.

enum XLiftingDirection
{
    kForwardLifting = 0,
    kInverseLifting = 1
};

// The components of a grey or colour sample, lifted alike.
inline int ComponentCount(const float&)
{
    return 1;
}

inline int ComponentCount(const XMathVector<3, float>&)
{
    return 3;
}

inline float& Component(float& sample, int)
{
    return sample;
}

inline float& Component(XMathVector<3, float>& sample, int index)
{
    return sample[index];
}

inline float Component(const float& sample, int)
{
    return sample;
}

inline float Component(const XMathVector<3, float>& sample, int index)
{
    return sample[index];
}

// The cubic interpolation of the odd sample between s_k and s_k+1. Evaluated in
// single precision in this order: the pair sums, the products, their difference.
inline float CubicPrediction(float before, float low, float high, float after)
{
    const float nearSum = low + high;
    const float farSum = before + after;
    const float nearTerm = 0.5625f * nearSum;
    const float farTerm = 0.0625f * farSum;
    return nearTerm - farTerm;
}

inline float UpdateAmount(float previousDetail, float detail)
{
    return 0.25f * (previousDetail + detail);
}

// The target region widened along the axis by `below` and `above` samples; an
// empty region stays as it is.
inline XMathRect WidenAlongAxis(XMathRect region, int axis, int below, int above)
{
    if (region.IsEmpty())
        return region;
    region.Low(axis) -= below;
    region.High(axis) += above;
    return region;
}

// Runs kernel(target sample, source sample at the same index, source step along
// the axis) over the target region, after checking that both accessors hold
// every sample involved. Rows go outermost so that memory is walked in order.
template <class T, class Kernel>
XMathRect ApplyLiftingStep(const XRasterAccessor<2, T>& target, const XRasterAccessor<2, T>& source,
                           const XMathRect& targetRegion, int axis, bool transform, int readAbove, Kernel kernel)
{
    const XMathRect readRegion = WidenAlongAxis(targetRegion, axis, 1, readAbove);
    if (!transform)
        return readRegion;
    XASSERT(RegionContains(AccessorBox(target), targetRegion));
    if (targetRegion.IsEmpty())
        return readRegion;
    XASSERT(RegionContains(AccessorBox(source), readRegion));
    const std::ptrdiff_t sourceStep = source.step[axis];
    for (int y = targetRegion.y0; y < targetRegion.y1; ++y)
        for (int x = targetRegion.x0; x < targetRegion.x1; ++x)
        {
            T& sample = target.At(x, y);
            const T* neighbours = &source.At(x, y);
            for (int c = 0; c < ComponentCount(sample); ++c)
                kernel(Component(sample, c), neighbours, sourceStep, c);
        }
    return readRegion;
}

// Component c of the source sample `offset` steps away along the axis.
template <class T>
float Neighbour(const T* sample, std::ptrdiff_t step, int offset, int c)
{
    return Component(sample[offset * step], c);
}

template <class T>
float PredictionAt(const T* s, std::ptrdiff_t step, int c)
{
    return CubicPrediction(Neighbour(s, step, -1, c), Neighbour(s, step, 0, c), Neighbour(s, step, 1, c),
                           Neighbour(s, step, 2, c));
}

template <class T>
float UpdateAt(const T* d, std::ptrdiff_t step, int c)
{
    return UpdateAmount(Neighbour(d, step, -1, c), Neighbour(d, step, 0, c));
}

// Predicts every d_k of the region from the low samples; reads s over [lo - 1, hi + 2).
template <class T>
XMathRect PredictStep(const XRasterAccessor<2, T>& high, const XRasterAccessor<2, T>& low, const XMathRect& region,
                      int axis, bool transform)
{
    return ApplyLiftingStep(high, low, region, axis, transform, 2,
                            [](float& d, const T* s, std::ptrdiff_t step, int c) { d -= PredictionAt(s, step, c); });
}

// Updates every s_k of the region from the high samples; reads d over [lo - 1, hi).
template <class T>
XMathRect UpdateStep(const XRasterAccessor<2, T>& low, const XRasterAccessor<2, T>& high, const XMathRect& region,
                     int axis, bool transform)
{
    return ApplyLiftingStep(low, high, region, axis, transform, 0,
                            [](float& s, const T* d, std::ptrdiff_t step, int c) { s += UpdateAt(d, step, c); });
}

template <class T>
XMathRect InverseUpdateStep(const XRasterAccessor<2, T>& low, const XRasterAccessor<2, T>& high,
                            const XMathRect& region, int axis, bool transform)
{
    return ApplyLiftingStep(low, high, region, axis, transform, 0,
                            [](float& s, const T* d, std::ptrdiff_t step, int c) { s -= UpdateAt(d, step, c); });
}

template <class T>
XMathRect InversePredictStep(const XRasterAccessor<2, T>& high, const XRasterAccessor<2, T>& low,
                             const XMathRect& region, int axis, bool transform)
{
    return ApplyLiftingStep(high, low, region, axis, transform, 2,
                            [](float& d, const T* s, std::ptrdiff_t step, int c) { d += PredictionAt(s, step, c); });
}

#endif
