/*
 * Applies the filter's prepared OTF to a raster by running Richardson-Lucy deconvolution for a
 * fixed number of iterations.
 */
#include "XDeblurFilter.h"

#include "XRichardsonLucyDeconvolutionEngine.h"

namespace
{
const unsigned kIterations = 32;
}

XDeblurFilter::XDeblurFilter(const XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>>& source)
    : XFilterThatUsesAnOTF(source)
{
}

XDeblurFilter::~XDeblurFilter()
{
}

void XDeblurFilter::Apply(XRasterAccessor<2, float> raster)
{
    OTFBuffer otf = GetOTF();
    const XFFT::XFourierTypeBufferLock<XFFT::XFrequencyHermitian<2>> locked(&otf);
    // The same raster is both input and output. The lock on the shared OTF memory lasts until the
    // deconvolution returns.
    RichardsonLucyDeconvolve(raster, raster, XFFT::MakeHermitianView(locked), kIterations);
}
