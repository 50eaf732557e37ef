#ifndef XHOMOMORPHICFILTER_H
#define XHOMOMORPHICFILTER_H

#include "XMathVector.h"
#include "XRasterAccessor.h"
#include "XRasterBuffer.h"

// The shadow-repair filter of one region: the brightness of a window centred on
// the region is taken into the logarithmic domain, its spectrum is multiplied by
// a Gaussian high-emphasis transfer function H(f) = 1 - amount * exp(-|f|^2 /
// (2 sigma^2)) with sigma = window width / radius, and the result is taken back
// with the exponential. Low frequencies of the logarithm (the slowly varying
// illumination) are damped by 1 - amount at most, detail passes unchanged.
//
// The transfer function is kept between regions and rebuilt by Build; every
// other buffer and the transform's set-up live for one region. Not copied.
class XHomomorphicFilter
{
public:
    // A filter whose windows are size.x by size.y (powers of two, 512 x 512 in
    // the product).
    explicit XHomomorphicFilter(const XMathVector<2, int>& size);

    XHomomorphicFilter(const XHomomorphicFilter&) = delete;
    XHomomorphicFilter& operator=(const XHomomorphicFilter&) = delete;

    // Fills the transfer function for a radius (in pixels of the level being
    // read) and an amount (0 ... 1), unless it already holds that one. Radius 0
    // gives 1 - amount everywhere.
    void Build(float radius, float amount);

    // The level (0 or below) at which Apply reads the input image.
    void SetLevel(int level);

    // Fills every sample of `region` with the filtered brightness of its
    // rectangle, read from the input image at the level through the window
    // centred on it. A region larger than the window fails an assertion.
    void Apply(const XRasterAccessor<2, float>& region);

    // The window Apply reads for a region: the window's size centred on the
    // region (its lower corner truncated toward zero), the region's upper corner
    // first raised to at least its lower one.
    XMathRect WindowFor(const XMathRect& region) const;

    // The Fourier step of Apply: filters the brightness held in `window` (a
    // contiguous raster of the window's size; overwritten) and copies the part
    // that `region` covers into it.
    void ApplyToWindow(const XRasterAccessor<2, float>& window, const XRasterAccessor<2, float>& region);

    // The transfer function in the natural frequency order of a transform:
    // element (c, r) from the first one holds H(fx, fy) with fx = c below half
    // the width and c - width above, fy likewise.
    XRasterBuffer<2, float>& GetTransfer();

private:
    // The window's width and height: the transfer function's.
    XMathVector<2, int> WindowSize() const;
    void FillHighEmphasisQuadrant(const XMathRect& frequencies, float k);

    float radius;
    float amount;
    int level;
    // Whether transfer holds the function of radius and amount.
    bool built;
    XRasterBuffer<2, float> transfer;
};

#endif
