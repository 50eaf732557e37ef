#include "XHomomorphicFilter.h"

#include <algorithm>
#include <cmath>

#include "HomomorphicKernels.h"
#include "InitIntelLibraryOnce.h"
#include "IppiFFTSpecHolder.h"
#include "PellucinIpp.h"
#include "WIntelException.h"
#include "WIntelFourierPackingRoutines.h"
#include "XAssert.h"
#include "XFloatRasterRegions.h"
#include "XLockedRasterBuffer.h"
#include "XPSInputImageLock.h"
#include "XPSPixelMapFunctions.h"
#include "XSharedLockableMemory.h"
#include "XTypedMemoryLock.h"

namespace
{
// The rectangle of a size centred on the origin: -(size / 2) up to size - size / 2.
XMathRect CentredOnOrigin(const XMathVector<2, int>& size)
{
    return {-(size[0] / 2), -(size[1] / 2), size[0] - size[0] / 2, size[1] - size[1] / 2};
}

// A frequency's position in natural transform order: non-negative
// frequencies first, the negative ones after them.
int StorageIndex(int frequency, int extent)
{
    return frequency < 0 ? frequency + extent : frequency;
}

// A transform's order: the base-2 logarithm of its power-of-two size.
int TransformOrder(int extent)
{
    return int(std::log(double(extent)) / std::log(2.0));
}
}

XHomomorphicFilter::XHomomorphicFilter(const XMathVector<2, int>& size)
    : radius(0.0f), amount(0.0f), level(0), built(false), transfer(CentredOnOrigin(size))
{
}

void XHomomorphicFilter::Build(float newRadius, float newAmount)
{
    // Every tile of a run asks for the same function; filling it costs 262144
    // exponentials, so an unchanged one is kept.
    if (built && newRadius == radius && newAmount == amount)
        return;
    radius = newRadius;
    amount = newAmount;
    built = true;

    // Every step is rounded to a float, as the stored filter was defined; a radius
    // of 0 makes sigma infinite and k zero, so H is 1 - amount everywhere.
    const float sigma = float(WindowSize()[0]) / radius;
    const float sigmaSquared = sigma * sigma;
    const float twiceSigmaSquared = sigmaSquared + sigmaSquared;
    const float k = 1.0f / twiceSigmaSquared;

    const XMathRect all = transfer.GetBox();
    FillHighEmphasisQuadrant({all.x0, all.y0, 0, 0}, k);
    FillHighEmphasisQuadrant({0, all.y0, all.x1, 0}, k);
    FillHighEmphasisQuadrant({all.x0, 0, 0, all.y1}, k);
    FillHighEmphasisQuadrant({0, 0, all.x1, all.y1}, k);
}

void XHomomorphicFilter::FillHighEmphasisQuadrant(const XMathRect& frequencies, float k)
{
    const int width = WindowSize()[0];
    const int height = WindowSize()[1];
    XRasterBufferLock<2, float> lock(&transfer);
    float* data = lock.GetData();
    for (int y = frequencies.y0; y < frequencies.y1; ++y)
    {
        const float ySquaredScaled = float(y * y) * k;
        float* row = data + StorageIndex(y, height) * width;
        for (int x = frequencies.x0; x < frequencies.x1; ++x)
        {
            const float exponent = float(x * x) * k + ySquaredScaled;
            row[StorageIndex(x, width)] = float(1.0 - double(amount) * std::exp(-double(exponent)));
        }
    }
}

void XHomomorphicFilter::SetLevel(int newLevel)
{
    level = newLevel;
}

XMathVector<2, int> XHomomorphicFilter::WindowSize() const
{
    const XMathRect box = transfer.GetBox();
    return {{box.Width(), box.Height()}};
}

XRasterBuffer<2, float>& XHomomorphicFilter::GetTransfer()
{
    return transfer;
}

XMathRect XHomomorphicFilter::WindowFor(const XMathRect& region) const
{
    const XMathRect normalised = {region.x0, region.y0, std::max(region.x1, region.x0), std::max(region.y1, region.y0)};
    return CentredSubRect(normalised, WindowSize());
}

void XHomomorphicFilter::Apply(const XRasterAccessor<2, float>& region)
{
    XLockedRasterBuffer<2, float> window(WindowFor({region.low[0], region.low[1], region.high[0], region.high[1]}));
    const XRasterAccessor<2, float> windowView = MakeFloatRasterAccessor(window);
    {
        // The lock supplies the parts of the window outside the image by reflection.
        XPSInputImageLock input(window.GetBox(), level);
        CopyPixelMapToFloatRaster(input.GetPixelMap(), windowView);
    }
    ApplyToWindow(windowView, region);
}

void XHomomorphicFilter::ApplyToWindow(const XRasterAccessor<2, float>& window, const XRasterAccessor<2, float>& region)
{
    const int w = window.Extent(0);
    const int h = window.Extent(1);
    const int rowBytes = int(sizeof(float)) * w;
    const std::uint32_t count = std::uint32_t(w) * std::uint32_t(h);
    XASSERT(window.step[0] == 1 && window.step[1] == w);
    float* const samples = &window.At(window.low[0], window.low[1]);

    InitIntelLibraryOnce();
    // The inverse divides by w x h, so the round trip needs no scaling of ours.
    IppiFFTSpecInit transform(TransformOrder(w), TransformOrder(h), IPP_FFT_DIV_INV_BY_N, ippAlgHintAccurate);
    const XMathRect plane = {0, 0, w, h};
    XLockedRasterBuffer<2, float> logarithm(plane);
    XLockedRasterBuffer<2, float> packedTransfer(plane);
    XLockedRasterBuffer<2, float> spectrum(plane);
    XSharedLockableMemory workMemory(std::uint32_t(transform.GetBufferSize()));
    XTypedMemoryLock<Ipp8u> work(&workMemory);

    std::copy(samples, samples + count, logarithm.GetData());
    {
        XRasterBufferLock<2, float> transferLock(&transfer);
        WIntelFourierPackingRoutines::Convert(transferLock.GetData(), packedTransfer.GetData(), h, w);
    }

    HomomorphicLog(logarithm.GetData(), 1, int(count));
    CheckIntelStatus(ippiFFTFwd_RToPack_32f_C1R(logarithm.GetData(), rowBytes, spectrum.GetData(), rowBytes,
                                                transform.Get(), work.GetData()));
    HomomorphicMultiply(packedTransfer.GetData(), 1, spectrum.GetData(), 1, int(count));
    CheckIntelStatus(
        ippiFFTInv_PackToR_32f_C1R(spectrum.GetData(), rowBytes, samples, rowBytes, transform.Get(), work.GetData()));
    HomomorphicExp(samples, 1, int(count));

    CopyFloatRasterOverlap(window, region);
}
