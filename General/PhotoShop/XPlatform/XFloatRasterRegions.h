#ifndef XFLOATRASTERREGIONS_H
#define XFLOATRASTERREGIONS_H

#include "XMathRect.h"
#include "XRasterAccessor.h"

// Element-wise operations on float rasters and two rectangle helpers. Each
// operation with several operands runs over the intersection of all their boxes
// and leaves everything outside it untouched; an empty intersection does nothing.

// destination = b where source < a, else c (a NaN source gives c).
struct XThresholdRecord
{
    float a;
    float b;
    float c;
};

// {2 sx^2, 2 sy^2, 1 / (2 sx^2), 1 / (2 sy^2), A + B, B, B + 1}, each stored as a
// float; the fill reads entries 2 to 5.
struct XGaussianRecord
{
    float values[7];
};

XGaussianRecord MakeGaussianRecord(float sigmaX, float sigmaY, float amplitude, float offset);

void CopyFloatRasterOverlap(const XRasterAccessor<2, float>& source, const XRasterAccessor<2, float>& destination);

void ThresholdFloatRasterRegion(const XRasterAccessor<2, float>& source, const XRasterAccessor<2, float>& destination,
                                const XThresholdRecord& record);

// destination = M * A + (1 - M) * B, computed as (1 - M) * B + M * A. The
// destination may be one of the inputs: each element is read before it is written.
void BlendFloatRasterRegions(const XRasterAccessor<2, float>& a, const XRasterAccessor<2, float>& b,
                             const XRasterAccessor<2, float>& mask, const XRasterAccessor<2, float>& destination);

// destination(x, y) = (A + B) * exp(-(x^2 / (2 sx^2) + y^2 / (2 sy^2))) + B at the
// absolute coordinates (x, y), so the peak sits at coordinate (0, 0).
void FillGaussianRegion(const XGaussianRecord& record, const XRasterAccessor<2, float>& destination);

// The n-th element of the box counted row by row, x fastest; n wraps around the
// whole box (n = width * height addresses the first element again).
float* PixelAddress(const XRasterAccessor<2, float>& view, unsigned n);

// r intersected with s: the larger low and the smaller high coordinate per axis,
// the upper corner raised to at least the lower one, so never inverted.
XMathRect IntersectRect(const XMathRect& r, const XMathRect& s);

// The rectangle of a grid sx and sy times as dense, shifted by the origin, that
// spans the sample points of r: from its first sample to one past its last.
XMathRect SubRectAccessor(const XMathRect& r, int sx, int sy, int ox, int oy);

#endif
