#include "XFilterThatUsesAnOTF.h"

#include "XFourierTransform.h"
#include "XSweepOperations.h"

namespace
{
// Makes the point-spread function behind the OTF non-negative with sum 1 (so the OTF is 1 at zero frequency):
// the sampled model's ringing would otherwise put negative weights into every convolution.
void NormaliseOTF(XFFT::XFrequencyHermitian<2> otf)
{
    XFFT::XFourierTransform<2>& transform = XFFT::GetFourierTransform();
    // The unscaled inverse gives W x H times the point-spread function; the sum carries the same factor.
    const XFFT::XSpatialReal<2> psf = transform.InverseRealInPlaceRaw(otf);
    ClampNegativesToZero(psf, psf);
    float sum = 0.0f;
    SumOfRect(psf, sum);
    ScaleRect(psf, psf, transform.ForwardScaleFactor(psf) / sum);
    transform.ForwardRealInPlaceRaw(psf);
}
} // namespace

XFilterThatUsesAnOTF::XFilterThatUsesAnOTF(const XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>>& source)
    : width(source.GetWidth()), height(source.GetHeight()), otf(width, height)
{
    const XFFT::XFourierTypeBufferLock<XFFT::XFrequencyHermitian<2>> locked(&otf);
    const XFFT::XFrequencyHermitian<2> prepared = XFFT::MakeHermitianView(locked);
    CopyHermitian(XFFT::MakeHermitianView(source), prepared);
    NormaliseOTF(prepared);

    XFFT::XFourierTransform<2>& transform = XFFT::GetFourierTransform();
    const XFFT::XSpatialReal<2> asSpatial = {width, height, prepared.data};
    // Forward then inverse multiplies by W x H; the filter's one multiplication undoes it.
    const float factor = transform.InverseScaleFactor(asSpatial) * transform.ForwardScaleFactor(asSpatial);
    ScaleHermitian(prepared, prepared, factor);
    RealPartToBothSlots(prepared, prepared);
}

XFilterThatUsesAnOTF::~XFilterThatUsesAnOTF()
{
}

int XFilterThatUsesAnOTF::GetWidth() const
{
    return width;
}

int XFilterThatUsesAnOTF::GetHeight() const
{
    return height;
}

XFilterThatUsesAnOTF::OTFBuffer XFilterThatUsesAnOTF::GetOTF() const
{
    return otf;
}
