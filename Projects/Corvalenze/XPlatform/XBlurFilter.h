#ifndef XBLURFILTER_H
#define XBLURFILTER_H

#include "XFilterThatUsesAnOTF.h"

// The lens blur: a float raster region convolved, circularly over its own size, with the normalised
// point-spread function of the filter's OTF (one forward and one inverse transform).
class XBlurFilter : public XFilterThatUsesAnOTF
{
public:
    // The OTF sampled into a packed half spectrum of the filter's size (BuildOTF).
    explicit XBlurFilter(const XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>>& source);
    ~XBlurFilter() override;

    // Blurs the region in place; its size must be the filter's (an assertion otherwise).
    void Apply(XRasterAccessor<2, float> region) override;
};

#endif
