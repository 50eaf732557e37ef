#include "XBrindlemarAlgorithm.h"

#include <typeinfo>

#include <boost/assert.hpp>

#include "RestoreSelfDescriber.h"
#include "XAssert.h"
#include "XBrindlemarParameters.h"
#include "XDeblurFilter.h"
#include "XFloatRasterRegions.h"
#include "XLockedRasterBuffer.h"
#include "XOTFParameters.h"
#include "XPSForEachTile.h"
#include "XPSInputImageLock.h"
#include "XPSLevel.h"
#include "XPSPixelMapFunctions.h"
#include "XSobel.h"

namespace
{
// The edge mask looks this far beyond the tile, so that its box averages are complete over the tile.
const int kEdgeMargin = 10;

XMathRect Grown(const XMathRect& r, int margin)
{
    const int x0 = r.x0 - margin;
    const int y0 = r.y0 - margin;
    return {x0, y0, std::max(x0, r.x1 + margin), std::max(y0, r.y1 + margin)};
}

// The grey plane or luminance of the input over r at `level`, read at level 0 by point sampling: sample
// (u, v) is the level-0 pixel (u d, v d), d = 2^-level. Unlike the host's reduced levels (box averages),
// the samples keep the full image's edge contrast.
void ReadPointSampled(const XMathRect& r, int level, const XFloatPlane& plane)
{
    const int d = 1 << -level;
    XPSInputImageLock input(ScaleRectToLevel(r, -level), 0);
    CopyPixelMapToFloatRaster(input.GetPixelMap().GetSubMapAt(d, d), plane);
}

// The same samples with x and y exchanged.
XFloatPlane Transposed(const XFloatPlane& view)
{
    return {view.data, {view.step[1], view.step[0]}, {view.low[1], view.low[0]}, {view.high[1], view.high[0]}};
}

// The separable n x n box mean of a view, in place: along x, then along y. The view of the complete
// means, n - 1 samples narrower and lower.
XFloatPlane BoxMean(const XFloatPlane& view, unsigned n)
{
    return Transposed(XSobel::RunningAverage(Transposed(XSobel::RunningAverage(view, n)), n));
}

// W = M W + (1 - M) O over W's rectangle at `level`: M is 1 where the 3 x 3 mean Sobel gradient of the
// original O reaches threshold^2, 0 elsewhere, then softened by a 5 x 5 mean.
void BlendThroughEdgeMask(const XFloatPlane& deblurred, const XMathRect& r, int level, float threshold)
{
    const XMathRect reach = Grown(r, kEdgeMargin);
    XLockedRasterBuffer<2, float> original(Grown(reach, 1));
    const XFloatPlane originalView = MakeFloatRasterAccessor(original);
    ReadPointSampled(original.GetBox(), level, originalView);

    XLockedRasterBuffer<2, float> mask(reach);
    const XFloatPlane maskView = MakeFloatRasterAccessor(mask);
    XSobel::GradientMagnitude(reach, originalView, maskView);
    const XFloatPlane gradient = BoxMean(maskView, 3);
    const float squared = float(double(threshold) * double(threshold));
    ThresholdFloatRasterRegion(gradient, gradient, {squared, 0.0f, 1.0f});
    const XFloatPlane soft = BoxMean(gradient, 5);

    BlendFloatRasterRegions(deblurred, originalView, soft, deblurred);
}
}

XBrindlemarAlgorithm::XBrindlemarAlgorithm() : cachePlane(XMathRect{0, 0, 0, 0}), cacheLevel(0)
{
}

XBrindlemarAlgorithm::~XBrindlemarAlgorithm()
{
}

boost::shared_ptr<XSelfDescriber> XBrindlemarAlgorithm::CreateParameters(XPersistantDataReader* reader)
{
    return RestoreSelfDescriber(XBrindlemarParameters(), reader);
}

boost::shared_ptr<XFilterThatUsesAnOTF> XBrindlemarAlgorithm::CreateFilter(const OTFBuffer& otf)
{
    return boost::shared_ptr<XFilterThatUsesAnOTF>(new XDeblurFilter(otf));
}

void XBrindlemarAlgorithm::ProcessWithFilter(XPSPixelMap& map, int level, int filterLevel, const XMathRect& tileRect,
                                             XParametersThatCanProvideOTFInformation& parameters)
{
    XASSERT(level <= 0);
    const XMathRect region = map.GetRect();
    if (region.IsEmpty())
        return;
    const XBrindlemarParameters& typed = dynamic_cast<const XBrindlemarParameters&>(parameters);
    if (!IsCacheValid(parameters, filterLevel, tileRect))
        RebuildCache(parameters, filterLevel, tileRect);

    // The cache stays as it is: a later threshold blends the same deconvolution again.
    const XLockedRasterBuffer<2, float> deconvolved(cachePlane);
    XLockedRasterBuffer<2, float> blended(cachePlane.GetBox());
    const XFloatPlane blendedView = MakeFloatRasterAccessor(blended);
    CopyFloatRasterOverlap(MakeFloatRasterAccessor(deconvolved), blendedView);
    BlendThroughEdgeMask(blendedView, cachePlane.GetBox(), cacheLevel, typed.GetThreshold());

    // The map starts from the unfiltered input so that the RGB write-back keeps each pixel's colour.
    XPSInputImageLock input(region, level);
    ConvertPixelMap(input.GetPixelMap(), map);
    const int f = 1 << (level - cacheLevel);
    ForEachTile(f, f, map, [&blendedView](const XPSPixelMap& phase) { WriteTileBack(blendedView, phase); });
}

bool XBrindlemarAlgorithm::IsCacheValid(XParametersThatCanProvideOTFInformation& parameters, int filterLevel,
                                        const XMathRect& tileRect) const
{
    const boost::shared_ptr<XParametersThatCanProvideOTFInformation> cached = GetCachedParameters();
    // Only a deconvolution of this very tile will do, not one of a larger tile around it: the Richardson-Lucy
    // iterations convolve circularly over the whole FFT tile, so every sample depends on the tile's extent. A
    // preview's 256 x 256 tile around a small picture holds final tiles of 128 x 128, whose own deconvolutions
    // differ slightly from it.
    if (!cached || cacheLevel != filterLevel || cachePlane.GetBox() != tileRect)
        return false;
    return OTFParametersEqual(*parameters.GetOTFParametersForLevel(filterLevel),
                              *cached->GetOTFParametersForLevel(filterLevel));
}

void XBrindlemarAlgorithm::RebuildCache(XParametersThatCanProvideOTFInformation& parameters, int filterLevel,
                                        const XMathRect& tileRect)
{
    const boost::shared_ptr<XOTFParameters> otf = parameters.GetOTFParametersForLevel(filterLevel);
    BOOST_ASSERT(otf);
    EnsureFilterForRect(otf, tileRect);

    cachePlane = XRasterBuffer<2, float>(tileRect);
    SetCachedParameters(boost::dynamic_pointer_cast<XParametersThatCanProvideOTFInformation>(parameters.Clone()));
    cacheLevel = filterLevel;

    XLockedRasterBuffer<2, float> plane(cachePlane);
    const XFloatPlane view = MakeFloatRasterAccessor(plane);
    {
        XPSInputImageLock input(tileRect, filterLevel);
        CopyPixelMapToFloatRaster(input.GetPixelMap(), view);
    }
    XDeblurFilter& deblur = dynamic_cast<XDeblurFilter&>(*GetCachedFilter());
    deblur.Apply(view);
}
