/*
 * Implements the float raster operations and rectangle helpers declared in the header. Copy,
 * threshold and blend hand a per-element lambda to ForEachOverlappingElement, and the Gaussian
 * fill hands a per-position lambda to ForEachOverlappingPosition, so the walk over the overlap
 * lives in those helpers. MakeGaussianRecord precomputes the values the fill reads.
 */
#include "XFloatRasterRegions.h"

#include <algorithm>
#include <cmath>

#include "XAssert.h"

namespace
{
// One axis of SubRectAccessor.
void SpanSamplesOnFinerGrid(int low, int high, int step, int origin, int& fineLow, int& fineHigh)
{
    fineLow = origin + low * step;
    // The last sample, high - 1, lands at origin + high * step - step, and the + 1 makes the bound
    // one past it; the clamp to fineLow keeps an empty span empty instead of inverted. Low 2, high
    // 5, step 3 and origin 1 give samples 7, 10 and 13, so the span is [7, 14).
    fineHigh = std::max(origin + std::max(low * step, high * step) - step + 1, fineLow);
}
} // namespace

XGaussianRecord MakeGaussianRecord(float sigmaX, float sigmaY, float amplitude, float offset)
{
    const float twoSigmaXSquared = 2.0f * sigmaX * sigmaX;
    const float twoSigmaYSquared = 2.0f * sigmaY * sigmaY;
    // Storing the reciprocals lets the fill multiply for each element instead of dividing.
    return XGaussianRecord{{twoSigmaXSquared, twoSigmaYSquared, 1.0f / twoSigmaXSquared, 1.0f / twoSigmaYSquared,
                            amplitude + offset, offset, offset + 1.0f}};
}

void CopyFloatRasterOverlap(const XRasterAccessor<2, float>& source, const XRasterAccessor<2, float>& destination)
{
    ForEachOverlappingElement([](float value, float& target) { target = value; }, source, destination);
}

void ThresholdFloatRasterRegion(const XRasterAccessor<2, float>& source, const XRasterAccessor<2, float>& destination,
                                const XThresholdRecord& record)
{
    ForEachOverlappingElement(
        [&record](float value, float& target) { target = value < record.a ? record.b : record.c; }, source,
        destination);
}

void BlendFloatRasterRegions(const XRasterAccessor<2, float>& a, const XRasterAccessor<2, float>& b,
                             const XRasterAccessor<2, float>& mask, const XRasterAccessor<2, float>& destination)
{
    ForEachOverlappingElement(
        [](float valueA, float valueB, float weight, float& target) {
            // Weight 0.25 with A 8 and B 4 gives 0.75 * 4 + 0.25 * 8 = 5, computed in double and
            // rounded to float once.
            target = float((1.0 - double(weight)) * double(valueB) + double(weight) * double(valueA));
        },
        a, b, mask, destination);
}

void FillGaussianRegion(const XGaussianRecord& record, const XRasterAccessor<2, float>& destination)
{
    const double inverseTwoSigmaXSquared = record.values[2];
    const double inverseTwoSigmaYSquared = record.values[3];
    const double peak = record.values[4];
    const double offset = record.values[5];
    ForEachOverlappingPosition(
        [=](int x, int y, float& target) {
            const double xSquared = double(x) * double(x);
            const double ySquared = double(y) * double(y);
            const double exponent = -(xSquared * inverseTwoSigmaXSquared + ySquared * inverseTwoSigmaYSquared);
            target = float(std::exp(exponent) * peak + offset);
        },
        destination);
}

float* PixelAddress(const XRasterAccessor<2, float>& view, unsigned n)
{
    const unsigned width = unsigned(view.Extent(0));
    const unsigned height = unsigned(view.Extent(1));
    XASSERT(width > 0 && height > 0);
    // For a 4 x 3 box with low corner (10, 20), n = 9 is column 1, row 2, so element (11, 22); n =
    // 12 wraps back to (10, 20).
    const int x = view.low[0] + int(n % width);
    const int y = view.low[1] + int((n / width) % height);
    return &view.At(x, y);
}

XMathRect IntersectRect(const XMathRect& r, const XMathRect& s)
{
    XMathRect result;
    result.x0 = std::max(r.x0, s.x0);
    result.y0 = std::max(r.y0, s.y0);
    // Disjoint spans collapse at the larger low edge: x in [0, 3) and [5, 8) gives [5, 5).
    result.x1 = std::max(result.x0, std::min(r.x1, s.x1));
    result.y1 = std::max(result.y0, std::min(r.y1, s.y1));
    return result;
}

XMathRect SubRectAccessor(const XMathRect& r, int sx, int sy, int ox, int oy)
{
    XMathRect result;
    SpanSamplesOnFinerGrid(r.x0, r.x1, sx, ox, result.x0, result.x1);
    SpanSamplesOnFinerGrid(r.y0, r.y1, sy, oy, result.y0, result.y1);
    return result;
}
