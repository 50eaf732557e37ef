#ifndef XFOURIERTRANSFORM_H
#define XFOURIERTRANSFORM_H

#include "XComplexView.h"
#include "XFourierTypeBuffer.h"
#include "XFrequencyHermetian.h"
#include "XSpatialReal.h"

namespace XFFT
{
template <int N>
class XFourierTransform;

// Forward and inverse two-dimensional FFTs between real images and packed half spectra, and between complex
// planes in natural order. The transforms never scale: forward then inverse multiplies every sample by
// width x height; a caller that needs the identity multiplies once by ForwardScaleFactor x InverseScaleFactor.
// Raw operations take views whose source and destination have the same size (an assertion otherwise); the
// in-place ones return a view of the other kind over the same memory.
template <>
class XFourierTransform<2>
{
public:
    typedef XFourierTypeBuffer<XSpatialReal<2>> SpatialBuffer;
    typedef XFourierTypeBuffer<XFrequencyHermitian<2>> HermitianBuffer;

    virtual ~XFourierTransform();

    virtual void Forward(SpatialBuffer& spatial, HermitianBuffer& hermitian);
    virtual void ForwardComplexRaw(XComplexView source, XComplexView destination) = 0;
    virtual void ForwardRealRaw(XSpatialReal<2> source, XFrequencyHermitian<2> destination) = 0;
    // The spectrum replaces the image in the same memory; no element is copied between buffers.
    virtual HermitianBuffer ForwardInPlace(SpatialBuffer& spatial);
    virtual XComplexView ForwardComplexInPlaceRaw(XComplexView view) = 0;
    virtual XFrequencyHermitian<2> ForwardRealInPlaceRaw(XSpatialReal<2> view) = 0;

    virtual void Inverse(HermitianBuffer& hermitian, SpatialBuffer& spatial);
    virtual void InverseComplexRaw(XComplexView source, XComplexView destination) = 0;
    virtual void InverseRealRaw(XFrequencyHermitian<2> source, XSpatialReal<2> destination) = 0;
    virtual SpatialBuffer InverseInPlace(HermitianBuffer& hermitian);
    virtual XComplexView InverseComplexInPlaceRaw(XComplexView view) = 0;
    virtual XSpatialReal<2> InverseRealInPlaceRaw(XFrequencyHermitian<2> view) = 0;

    virtual float ForwardScaleFactor(XSpatialReal<2> view) const = 0;
    virtual float InverseScaleFactor(XSpatialReal<2> view) const = 0;
    virtual float ForwardNormalisation(XSpatialReal<2> view) const;
    virtual float InverseNormalisation(XSpatialReal<2> view) const;
};

// The process-wide transform object.
XFourierTransform<2>& GetFourierTransform();
} // namespace XFFT

#endif
