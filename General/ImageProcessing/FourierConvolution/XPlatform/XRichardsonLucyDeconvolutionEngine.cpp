#include "XRichardsonLucyDeconvolutionEngine.h"

#include "XAssert.h"
#include "XFourierTransform.h"
#include "XFrequencyHermitianProcessingFunctions.h"
#include "XLockedFourierTypeBuffer.h"
#include "XPSProgressBar.h"
#include "XPowerOfTwo.h"
#include "XRectangleHelpers.h"
#include "XSpatialRealProcessingFunctions.h"
#include "XSweepOperations.h"

namespace
{
typedef XFFT::XLockedFourierTypeBuffer<XFFT::XSpatialReal<2>> XSpatialBuffer;
typedef XSpatialRealProcessingFunctions Spatial;

bool SameRectangle(const XRasterAccessor<2, float>& a, const XRasterAccessor<2, float>& b)
{
    return a.low[0] == b.low[0] && a.low[1] == b.low[1] && a.high[0] == b.high[0] && a.high[1] == b.high[1];
}

void CheckIsPowerOfTwo(int extent)
{
    XASSERT(extent > 0 && HasAtMostOneBit(extent));
}

// destination = source convolved with the point-spread function of the OTF, through the spectrum scratch. The
// scratch differs from source and destination (which may be one plane), so both transforms run out of place and
// need no temporary plane.
void Blur(XFFT::XSpatialReal<2> source, float* spectrumScratch, XFFT::XSpatialReal<2> destination,
          XFFT::XFrequencyHermitian<2> otf)
{
    XFFT::XFourierTransform<2>& transform = XFFT::GetFourierTransform();
    const XFFT::XFrequencyHermitian<2> spectrum(source.width, source.height, spectrumScratch);
    transform.ForwardRealRaw(source, spectrum);
    XFrequencyHermitianMultiply(otf, spectrum);
    transform.InverseRealRaw(spectrum, destination);
}

XFFT::XSpatialReal<2> SpatialView(const XSpatialBuffer& buffer)
{
    return XFFT::MakeSpatialView(buffer);
}
} // namespace

void RichardsonLucyDeconvolve(const XRasterAccessor<2, float>& observed, const XRasterAccessor<2, float>& output,
                              XFFT::XFrequencyHermitian<2> otf, unsigned iterations)
{
    const int width = observed.Extent(0), height = observed.Extent(1);
    XASSERT(width >= 0 && height >= 0);
    CheckIsPowerOfTwo(width);
    CheckIsPowerOfTwo(height);
    XASSERT(SameRectangle(observed, output));
    const XRasterAccessor<2, float> outputAtOrigin = RasterOriginView(output);

    // Four planes: the observed image (copied first, as the output may be the same raster), the estimate, and two
    // scratch planes that take turns as spectrum and as image, so that no transform runs in place.
    const XSpatialBuffer observedBuffer(width, height), estimateBuffer(width, height);
    const XSpatialBuffer firstScratch(width, height), secondScratch(width, height);
    const XFFT::XSpatialReal<2> o = SpatialView(observedBuffer), estimate = SpatialView(estimateBuffer);
    const XFFT::XSpatialReal<2> reblurred = SpatialView(firstScratch), correction = SpatialView(secondScratch);
    CopyRasterIntoFourierBuffer(RasterOriginView(observed), o);
    Blur(o, correction.data, estimate, otf);

    XPSProgressBar progress(iterations, true /*quiet*/);
    for (unsigned iteration = 0; iteration < iterations; ++iteration)
    {
        // A cancel at the end of this iteration leaves the output with the estimate it started from.
        CopyFourierBufferIntoRaster(estimate, outputAtOrigin);
        Blur(estimate, correction.data, reblurred, otf);
        Spatial::DivideOrOne(o, reblurred, correction);
        Spatial::SubtractConstant(correction, 1.0f);
        Blur(correction, reblurred.data, correction, otf);
        // E x exp(R): the exponential in place, then the product into the estimate.
        Spatial::ExpInPlace(correction);
        Spatial::MultiplyInPlace(correction, estimate);
        progress.Step();
    }
    CopyFourierBufferIntoRaster(estimate, outputAtOrigin);
}
