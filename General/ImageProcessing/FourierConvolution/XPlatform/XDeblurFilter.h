#ifndef XDEBLURFILTER_H
#define XDEBLURFILTER_H

#include "XFilterThatUsesAnOTF.h"

// Removes the OTF's blur by Richardson-Lucy deconvolution (32 iterations).
class XDeblurFilter : public XFilterThatUsesAnOTF
{
public:
    explicit XDeblurFilter(const XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>>& source);
    ~XDeblurFilter() override;

    // Deconvolves the raster in place; its rectangle's sizes must be powers of two (an assertion otherwise). The
    // user's cancel during the iterations arrives as the quiet XPSException.
    void Apply(XRasterAccessor<2, float> raster) override;
};

#endif
