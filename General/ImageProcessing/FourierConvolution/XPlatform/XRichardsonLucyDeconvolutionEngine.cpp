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
typedef XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> XHermitianBuffer;
typedef XSpatialRealProcessingFunctions Spatial;

bool SameRectangle(const XRasterAccessor<2, float>& a, const XRasterAccessor<2, float>& b)
{
    return a.low[0] == b.low[0] && a.low[1] == b.low[1] && a.high[0] == b.high[0] && a.high[1] == b.high[1];
}

void CheckIsPowerOfTwo(int extent)
{
    XASSERT(extent > 0 && HasAtMostOneBit(extent));
}

// The image convolved in place with the point-spread function of the OTF.
void BlurInPlace(XFFT::XSpatialReal<2> image, XFFT::XFrequencyHermitian<2> otf)
{
    XFFT::XFourierTransform<2>& transform = XFFT::GetFourierTransform();
    const XFFT::XFrequencyHermitian<2> spectrum = transform.ForwardRealInPlaceRaw(image);
    XFrequencyHermitianMultiply(otf, spectrum);
    transform.InverseRealInPlaceRaw(spectrum);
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
    XFFT::XFourierTransform<2>& transform = XFFT::GetFourierTransform();

    // The observed image is copied first: the output may be the same raster.
    const XSpatialBuffer observedCopy(width, height);
    const XFFT::XSpatialReal<2> o = XFFT::MakeSpatialView(observedCopy);
    CopyRasterIntoFourierBuffer(RasterOriginView(observed), o);
    const XHermitianBuffer scratch(width, height);
    const XFFT::XFrequencyHermitian<2> spectrum = XFFT::MakeHermitianView(scratch);
    const XSpatialBuffer estimateBuffer(width, height);
    const XFFT::XSpatialReal<2> estimate = XFFT::MakeSpatialView(estimateBuffer);
    CopyPeriodic(o, estimate);
    BlurInPlace(estimate, otf);

    XPSProgressBar progress(iterations, true /*quiet*/);
    for (unsigned iteration = 0; iteration < iterations; ++iteration)
    {
        // A cancel at the end of this iteration leaves the output with the estimate it started from.
        CopyFourierBufferIntoRaster(estimate, outputAtOrigin);
        transform.ForwardRealRaw(estimate, spectrum);
        XFrequencyHermitianMultiply(otf, spectrum);
        const XFFT::XSpatialReal<2> correction = transform.InverseRealInPlaceRaw(spectrum);
        Spatial::DivideInPlaceOrOne(o, correction);
        Spatial::SubtractConstant(correction, 1.0f);
        BlurInPlace(correction, otf);
        Spatial::MultiplyByExp(estimate, correction);
        progress.Step();
    }
    CopyFourierBufferIntoRaster(estimate, outputAtOrigin);
}
