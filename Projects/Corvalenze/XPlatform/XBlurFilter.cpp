/*
 * Blurs a region in the frequency domain. The region is copied into a real spatial Fourier buffer
 * and transformed forward in place. The spectrum is then multiplied by the filter's half-spectrum
 * OTF and transformed back into the same region.
 */
#include "XBlurFilter.h"

#include "XFourierTransform.h"
#include "XFrequencyHermitianProcessingFunctions.h"
#include "XLockedFourierTypeBuffer.h"
#include "XRectangleHelpers.h"
#include "XSweepOperations.h"

XBlurFilter::XBlurFilter(const XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>>& source)
    : XFilterThatUsesAnOTF(source)
{
}

XBlurFilter::~XBlurFilter()
{
}

void XBlurFilter::Apply(XRasterAccessor<2, float> region)
{
    // The Fourier buffer starts at zero, so the region is viewed from the origin so that its
    // samples line up with the buffer's.
    const XRasterAccessor<2, float> origin = RasterOriginView(region);
    XFFT::XLockedFourierTypeBuffer<XFFT::XSpatialReal<2>> spatial(origin.Extent(0), origin.Extent(1));
    const XFFT::XSpatialReal<2> image = XFFT::MakeSpatialView(spatial);
    CopyRasterIntoFourierBuffer(origin, image);

    XFFT::XFourierTransform<2>& transform = XFFT::GetFourierTransform();
    const XFFT::XFrequencyHermitian<2> spectrum = transform.ForwardRealInPlaceRaw(image);
    // The OTF carries 1 / (W H): the unscaled round trip is the convolution itself.
    const XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> otf(GetOTF());
    // The product overwrites the spectrum in place. The inverse transform reads that same buffer,
    // so the multiply must come before it.
    XFrequencyHermitianMultiply(XFFT::MakeHermitianView(otf), spectrum);
    CopyFourierBufferIntoRaster(transform.InverseRealInPlaceRaw(spectrum), origin);
}
