#ifndef XFILTERTHATUSESANOTF_H
#define XFILTERTHATUSESANOTF_H

#include "XFrequencyHermetian.h"
#include "XLockedFourierTypeBuffer.h"
#include "XRasterAccessor.h"

// A filter that owns a normalised OTF for one W x H tile size (powers of two) and applies it to float rasters.
// The OTF is prepared once, at construction: its point-spread function is made non-negative and summed to 1, and
// the scale 1 / (W x H) that the unnormalised transforms need is folded in, so that multiplying a forward spectrum
// by it (element by element of the packed floats) and transforming back convolves with the normalised
// point-spread function. The real value of every coefficient stands in both of its slots. Immutable afterwards.
class XFilterThatUsesAnOTF
{
public:
    typedef XFFT::XFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> OTFBuffer;

    // The OTF sampled into a W x H packed half spectrum (BuildOTF). Sizes that are not powers of two fail an
    // assertion.
    explicit XFilterThatUsesAnOTF(const XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>>& source);
    virtual ~XFilterThatUsesAnOTF();

    // Filters the raster in place.
    virtual void Apply(XRasterAccessor<2, float> raster) = 0;

    int GetWidth() const;
    int GetHeight() const;
    // The prepared OTF (shares its memory); lock it to read it.
    OTFBuffer GetOTF() const;

private:
    XFilterThatUsesAnOTF(const XFilterThatUsesAnOTF&);
    XFilterThatUsesAnOTF& operator=(const XFilterThatUsesAnOTF&);

    int width;
    int height;
    OTFBuffer otf;
};

#endif
