/*
 * Implements what every OTF-based algorithm shares: the tile layout, the processing level and FFT
 * rectangle of each tile, and a cache of one filter. The base Run calls GetTileSize once and
 * ProcessTile for each tile. ProcessTile picks the level and a size x size FFT rectangle around
 * the region scaled to that level, then calls the product's ProcessWithFilter. EnsureFilterForRect
 * rebuilds through BuildOTF, CreateFilter and PrepareFilter only when IsCachedFilterValid fails.
 */
#include "XPSAlgorithmThatUsesAnOTF.h"

#include "BuildOTF.h"
#include "OTFTileSize.h"
#include "XAssert.h"
#include "XFilterThatUsesAnOTF.h"
#include "XOTFParameters.h"
#include "XPSPixelMap.h"
#include "XPSTileLayout.h"
#include "XParametersThatCanProvideOTFInformation.h"
#include "XRectangleHelpers.h"

#include <algorithm>
#include <cmath>

namespace
{
const int kPreviewTile = 256;

XParametersThatCanProvideOTFInformation& AsOTFInformation(XSelfDescriber& parameters)
{
    return dynamic_cast<XParametersThatCanProvideOTFInformation&>(parameters);
}
} // namespace

int PreviewProcessingLevel(const XMathRect& region, int level, const XOTFParameters& parameters)
{
    // A blur extent of 10 gives 1.5 * 10 = 15, halved by integer division to 7 pixels of context
    // on each side.
    const int context = TruncateToInt32(1.5 * double(parameters.BlurExtent())) / 2;
    const int width = std::max(0, region.Width() + 2 * context);
    const int height = std::max(0, region.Height() + 2 * context);
    // The larger axis decides: a 300 x 100 region with context 7 grows to 314 x 114, a quotient of
    // about 1.23, so one halving.
    const float quotient = std::max(float(width) / float(kPreviewTile), float(height) / float(kPreviewTile));
    // log2 of 0 is minus infinity, which leaves the level as it is.
    const double halvings = std::ceil(std::log(double(quotient)) / std::log(2.0));
    // The minimum never raises the level: a region that already fits has zero or negative halvings
    // and stays at `level`, while the example above at level 0 becomes -1.
    return int(std::min({double(level) - halvings, 0.0, double(level)}));
}

XPSAlgorithmThatUsesAnOTF::XPSAlgorithmThatUsesAnOTF()
{
}

XPSAlgorithmThatUsesAnOTF::~XPSAlgorithmThatUsesAnOTF()
{
}

XPSTileLayout XPSAlgorithmThatUsesAnOTF::GetTileSize(const XMathRect& filterRect, XSelfDescriber& parameters)
{
    const boost::shared_ptr<XOTFParameters> full = AsOTFInformation(parameters).GetOTFParameters();
    // A tile size of 512 with a margin of 64 gives a 448-pixel core.
    const int core = int(OTFTileSize(*full)) - OTFMargin(*full);
    return XPSTileLayout{filterRect.x0, filterRect.y0, filterRect.x0 + core, filterRect.y0 + core, core, core};
}

void XPSAlgorithmThatUsesAnOTF::ProcessTile(XPSPixelMap& map, int level, XSelfDescriber& parameters, bool preview)
{
    XASSERT(level <= 0);
    const XMathRect region = map.GetRect();
    if (region.IsEmpty())
        return;
    XParametersThatCanProvideOTFInformation& information = AsOTFInformation(parameters);
    int processingLevel = level;
    int size = kPreviewTile;
    if (preview)
        processingLevel = PreviewProcessingLevel(region, level, *information.GetOTFParametersForLevel(level));
    else
        size = int(OTFTileSize(*information.GetOTFParameters()));
    // Level -1 with processing level -3 gives factor 4, so ScaleRectDownOutward scales the region
    // down by 4 before the FFT rectangle is placed around it.
    const int factor = 1 << (level - processingLevel);
    const XMathRect processed = ScaleRectDownOutward(region, factor, factor);
    const XMathRect fftRect = CentredSubRect(processed, XMathVector<2, int>{{size, size}});
    ProcessWithFilter(map, level, processingLevel, fftRect, information);
}

void XPSAlgorithmThatUsesAnOTF::PrepareFilter(const XOTFParameters& /*parameters*/, const XMathRect& /*fftRect*/)
{
}

void XPSAlgorithmThatUsesAnOTF::EnsureFilterForRect(const boost::shared_ptr<XOTFParameters>& parameters,
                                                    const XMathRect& fftRect)
{
    if (!IsCachedFilterValid(*parameters, fftRect))
        BuildFilterForSize(parameters, fftRect);
}

bool XPSAlgorithmThatUsesAnOTF::IsCachedFilterValid(const XOTFParameters& parameters, const XMathRect& fftRect) const
{
    // These parameters are set only together with the filter, so this check also guards the
    // dereference below.
    if (!cachedFilterOTFParameters)
        return false;
    if (cachedFilter->GetWidth() != fftRect.Width() || cachedFilter->GetHeight() != fftRect.Height())
        return false;
    return parameters.IsSameAs(*cachedFilterOTFParameters);
}

void XPSAlgorithmThatUsesAnOTF::BuildFilterForSize(const boost::shared_ptr<XOTFParameters>& parameters,
                                                   const XMathRect& fftRect)
{
    const OTFBuffer otf(fftRect.Width(), fftRect.Height());
    BuildOTF(XFFT::MakeHermitianView(otf), *parameters);
    cachedFilter = CreateFilter(otf);
    // The parameters are recorded only after CreateFilter returns, so a throwing CreateFilter
    // leaves the previous filter and parameters intact.
    cachedFilterOTFParameters = parameters;
    PrepareFilter(*parameters, fftRect);
}

const boost::shared_ptr<XFilterThatUsesAnOTF>& XPSAlgorithmThatUsesAnOTF::GetCachedFilter() const
{
    return cachedFilter;
}

const boost::shared_ptr<XParametersThatCanProvideOTFInformation>& XPSAlgorithmThatUsesAnOTF::GetCachedParameters() const
{
    return cachedParameters;
}

void XPSAlgorithmThatUsesAnOTF::SetCachedParameters(
    const boost::shared_ptr<XParametersThatCanProvideOTFInformation>& parameters)
{
    cachedParameters = parameters;
}
