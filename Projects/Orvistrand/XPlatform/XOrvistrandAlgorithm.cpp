/*
 * Runs the shadow repair one tile at a time through a single homomorphic filter that lives as long
 * as the algorithm. ProcessTile scales the saved settings to the tile's level and lets the filter
 * rebuild its transfer function only when radius or amount change. It then fills a float buffer
 * with the filtered brightness, copies the input into the map and writes that brightness over it.
 * GetTileSize makes each tile smaller than the window by three times the saved radius.
 */
#include "XOrvistrandAlgorithm.h"

#include "RestoreSelfDescriber.h"
#include "XAssert.h"
#include "XLockedRasterBuffer.h"
#include "XPSInputImageLock.h"
#include "XPSPixelMapFunctions.h"
#include "XPSTileLayout.h"
#include "XWendlemooreParameters.h"

namespace
{
// The side of the window each tile is computed from.
const int kWindowSize = 512;

// Any other parameter type fails the assertion.
const XWendlemooreParameters& AsWendlemooreParameters(XSelfDescriber& parameters)
{
    const XWendlemooreParameters* typed = dynamic_cast<const XWendlemooreParameters*>(&parameters);
    XASSERT(typed != 0);
    return *typed;
}
}

XOrvistrandAlgorithm::XOrvistrandAlgorithm()
    : filter(new XHomomorphicFilter(XMathVector<2, int>{{kWindowSize, kWindowSize}}))
{
}

XOrvistrandAlgorithm::~XOrvistrandAlgorithm()
{
}

boost::shared_ptr<XSelfDescriber> XOrvistrandAlgorithm::CreateParameters(XPersistantDataReader* reader)
{
    return RestoreSelfDescriber(XWendlemooreParameters::Defaults(), reader);
}

XPSTileLayout XOrvistrandAlgorithm::GetTileSize(const XMathRect& filterRect, XSelfDescriber& parameters)
{
    const XWendlemooreParameters& typed = AsWendlemooreParameters(parameters);
    // Uses the saved radius, not one scaled for a level: radius 60 gives 512 - 180 = 332, and
    // radius 100 gives 212.
    const int step = kWindowSize - int(3.0 * double(typed.GetRadius()));
    const XMathVector<2, int> lower = {{filterRect.x0, filterRect.y0}};
    const XMathVector<2, int> upper = {{filterRect.x0 + step, filterRect.y0 + step}};
    const XMathRect firstTile = XMathRect::FromCorners(lower, upper);
    return {firstTile.x0, firstTile.y0, firstTile.x1, firstTile.y1, step, step};
}

void XOrvistrandAlgorithm::ProcessTile(XPSPixelMap& map, int level, XSelfDescriber& parameters, bool /*preview*/)
{
    XASSERT(level <= 0);
    const XMathRect region = map.GetRect();
    if (region.IsEmpty())
        return;

    // At level -1 a radius of 60 becomes 30.
    const boost::shared_ptr<XWendlemooreParameters> scaled = AsWendlemooreParameters(parameters).ScaledForLevel(level);
    filter->Build(scaled->GetRadius(), scaled->GetAmount());

    XLockedRasterBuffer<2, float> brightness(region);
    const XRasterAccessor<2, float> brightnessView = MakeFloatRasterAccessor(brightness);
    filter->SetLevel(level);
    filter->Apply(brightnessView);

    // The map starts from the unfiltered input so that the RGB write-back keeps
    // each pixel's colour.
    XPSInputImageLock input(region, level);
    ConvertPixelMap(input.GetPixelMap(), map);
    CopyFloatRasterToPixelMap(brightnessView, map);
}
