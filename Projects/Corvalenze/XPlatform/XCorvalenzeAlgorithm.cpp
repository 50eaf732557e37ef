/*
 * Processes one tile of blur and grain at a time. ProcessWithFilter makes sure a blur filter
 * exists for the FFT rectangle. It rebuilds the shared noise raster when the raster's size or the
 * Noise amount differs from the previous tile's cached parameters, then caches a clone of this
 * tile's parameters. BlurPlanes fills a float buffer from the sampled input one plane at a time,
 * blurs it and writes it into the map. AddNoise then adds the noise raster's values to the map's
 * float luminance. The noise raster, random engine and noiseAmount carry over from tile to tile.
 */
#include "XCorvalenzeAlgorithm.h"

#include <cstdint>
#include <ctime>

#include <boost/assert.hpp>

#include "PellucinIpp.h"
#include "RestoreSelfDescriber.h"
#include "WIntelException.h"
#include "XAssert.h"
#include "XBlurFilter.h"
#include "XBrindlemarParameters.h"
#include "XLockedRasterBuffer.h"
#include "XOTFParameters.h"
#include "XPSForEachTile.h"
#include "XPSInputImageLock.h"
#include "XPSLevel.h"
#include "XPSPixelMapFunctions.h"
#include "XPSProgressBar.h"

namespace
{
std::uint32_t TimeSeed()
{
    // Seconds since the epoch, reduced modulo 2147483647, so the seed stays below the
    // minimal-standard engine's modulus.
    return std::uint32_t(std::time(0) % 2147483647);
}

std::int64_t Area(const XMathRect& r)
{
    // Widened to 64 bits before the multiply so large rectangles cannot overflow int: 50000 x
    // 50000 is 2.5e9, which is above INT_MAX.
    return std::int64_t(r.Width()) * r.Height();
}

// Plane `plane` of a map view into a float plane: 8-bit samples / 255, 16-bit samples x 2^-15.
void CopyPlaneToFloat(const XPSPixelMap& map, int plane, const XFloatPlane& destination)
{
    // One-byte samples take the 8-bit path; any other width is treated as 16-bit.
    if (XPSPixelMap::GetBytesPerChannel(map.imageMode) == 1)
        CopyBytePlaneToFloat(map.GetPlane8().Plane(plane), destination);
    else
        CopyWordPlaneToFloat(map.GetPlane16().Plane(plane), destination);
}

// A float plane into plane `plane` of a map view, truncated without a clamp.
void CopyFloatToPlane(const XFloatPlane& source, const XPSPixelMap& map, int plane)
{
    // The same split as CopyPlaneToFloat: one byte per channel, or else 16-bit.
    if (XPSPixelMap::GetBytesPerChannel(map.imageMode) == 1)
        CopyFloatToBytePlane(source, map.GetPlane8().Plane(plane));
    else
        CopyFloatToWordPlane(source, map.GetPlane16().Plane(plane));
}
}

const float XCorvalenzeAlgorithm::kLeastNoise = 1e-5f;

// uniform is built from engine, which is declared before it, so the engine is already seeded when
// uniform wraps it. noiseRaster starts as an empty 0 x 0 raster.
XCorvalenzeAlgorithm::XCorvalenzeAlgorithm()
    : noiseRaster(XMathRect{0, 0, 0, 0}), engine(TimeSeed()), uniform(engine), gaussian(0.0f, 1.0f), noiseAmount(1.0f)
{
}

XCorvalenzeAlgorithm::~XCorvalenzeAlgorithm()
{
}

boost::shared_ptr<XSelfDescriber> XCorvalenzeAlgorithm::CreateParameters(XPersistantDataReader* reader)
{
    return RestoreSelfDescriber(XBrindlemarParameters(), reader);
}

boost::shared_ptr<XFilterThatUsesAnOTF> XCorvalenzeAlgorithm::CreateFilter(const OTFBuffer& otf)
{
    return boost::shared_ptr<XFilterThatUsesAnOTF>(new XBlurFilter(otf));
}

const XRasterBuffer<2, float>& XCorvalenzeAlgorithm::GetNoiseRaster() const
{
    return noiseRaster;
}

void XCorvalenzeAlgorithm::ProcessWithFilter(XPSPixelMap& map, int level, int filterLevel, const XMathRect& fftRect,
                                             XParametersThatCanProvideOTFInformation& parameters)
{
    // Only levels of 0 and below are handled. An empty region returns before any filter or noise
    // work.
    XASSERT(level <= 0);
    const XMathRect region = map.GetRect();
    if (region.IsEmpty())
        return;
    const XBrindlemarParameters& typed = dynamic_cast<const XBrindlemarParameters&>(parameters);
    const boost::shared_ptr<XOTFParameters> otf = typed.GetOTFParametersForLevel(filterLevel);
    BOOST_ASSERT(otf);
    // Builds or reuses the cached filter for this OTF and rectangle; BlurPlanes later fetches it
    // through GetCachedFilter.
    EnsureFilterForRect(otf, fftRect);

    const float noise = typed.GetSecondAmount();
    const XMathRect noiseRect = NoiseRasterRect(fftRect, region);
    // The check compares against the parameters cached by the previous tile, so it must run before
    // SetCachedParameters below. In the other order the Noise amount would always match itself.
    if (!IsNoiseRasterValid(noiseRect, noise))
        RebuildNoiseRaster(noiseRect, noise);
    SetCachedParameters(boost::dynamic_pointer_cast<XParametersThatCanProvideOTFInformation>(typed.Clone()));

    BlurPlanes(map, level, filterLevel, fftRect);
    // noiseAmount holds the amount used at the last rebuild. A NaN amount never compares equal, so
    // it forces a rebuild, and it also fails this test, so no noise is added.
    if (noiseAmount > kLeastNoise)
        AddNoise(map);
}

XMathRect XCorvalenzeAlgorithm::NoiseRasterRect(const XMathRect& fftRect, const XMathRect& region)
{
    // Example: an FFT rectangle of 512 x 512 (262144 pixels) and a region of 600 x 500 (300000)
    // give the region. A tie keeps the FFT rectangle.
    return Area(region) > Area(fftRect) ? region : fftRect;
}

bool XCorvalenzeAlgorithm::IsNoiseRasterValid(const XMathRect& rect, float noise) const
{
    const boost::shared_ptr<XParametersThatCanProvideOTFInformation> held = GetCachedParameters();
    if (!held)
        return false;
    const XMathRect raster = noiseRaster.GetBox();
    // Only width and height are compared, not position, so equal-sized tiles anywhere in the image
    // share one raster.
    return raster.Width() == rect.Width() && raster.Height() == rect.Height() &&
           dynamic_cast<const XBrindlemarParameters&>(*held).GetSecondAmount() == noise;
}

void XCorvalenzeAlgorithm::RebuildNoiseRaster(const XMathRect& rect, float noise)
{
    noiseAmount = noise;
    // Reset drops any kept second Box-Muller value, so the raster starts a fresh pair. The engine
    // is not reseeded and continues its sequence.
    gaussian.Reset(0.0f, noiseAmount);
    noiseRaster = XRasterBuffer<2, float>(rect);
    XLockedRasterBuffer<2, float> values(noiseRaster);
    float* const first = values.GetData();
    // Row by row, top row first, each row from left to right: the engine's sequence goes on.
    for (std::uint32_t k = 0; k < values.GetCount(); ++k)
        first[k] = gaussian(uniform);
}

void XCorvalenzeAlgorithm::BlurPlanes(const XPSPixelMap& map, int level, int filterLevel, const XMathRect& fftRect)
{
    // Example: level 0 with filterLevel -2 gives scaleLevel 2 and f = 4.
    const int scaleLevel = level - filterLevel;
    const int f = 1 << scaleLevel;
    XPSInputImageLock input(ScaleRectToLevel(fftRect, scaleLevel), level);
    const XPSPixelMap sampled = input.GetPixelMap().GetSubMapAt(f, f);
    const int planes = XPSPixelMap::GetPlaneCount(map.imageMode);
    XASSERT(XPSPixelMap::GetPlaneCount(sampled.imageMode) == planes);

    XLockedRasterBuffer<2, float> blurred(fftRect);
    const XFloatPlane blurredView = MakeFloatRasterAccessor(blurred);
    XBlurFilter& blur = dynamic_cast<XBlurFilter&>(*GetCachedFilter());
    // Two steps for each plane: one after the copy in and one after the blur.
    XPSProgressBar bar(std::uint32_t(2 * planes), false /*quiet*/);
    for (int plane = 0; plane < planes; ++plane)
    {
        CopyPlaneToFloat(sampled, plane, blurredView);
        bar.Step();
        blur.Apply(blurredView);
        bar.Step();
        // The lambda captures the blurred view by reference and the plane index by value. It
        // writes the blurred plane into each phase map that ForEachTile passes for the f x f grid.
        ForEachTile(f, f, map,
                    [&blurredView, plane](const XPSPixelMap& phase) { CopyFloatToPlane(blurredView, phase, plane); });
    }
}

void XCorvalenzeAlgorithm::AddNoise(const XPSPixelMap& map)
{
    XLockedRasterBuffer<2, float> luminance(map.GetRect());
    const XFloatPlane view = MakeFloatRasterAccessor(luminance);
    CopyPixelMapToFloatRaster(map, view);
    // The noise is the raster's first w x h values in row order, not a window of it: the raster holds
    // at least as many (NoiseRasterRect).
    XLockedRasterBuffer<2, float> noise(noiseRaster);
    // The add happens in place over luminance's count. A failing status is raised by
    // CheckIntelStatus before the copy back, so the map then keeps its blurred values without
    // noise.
    CheckIntelStatus(ippsAdd_32f_I(noise.GetData(), luminance.GetData(), int(luminance.GetCount())));
    CopyFloatRasterToPixelMap(view, map);
}
