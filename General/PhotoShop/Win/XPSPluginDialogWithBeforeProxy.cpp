/*
 * Keeps the unfiltered input for the original pane, and fills the result pane either from it or
 * from the algorithm's preview. BuildBeforeProxy reads the input over the pane's view, at a level
 * no finer than full resolution. It caches that buffer together with its level and reads it again
 * only when the rectangle or the level changes. ShowOriginalAndResult builds the before image
 * first, so the result pane can borrow it when no recomputation is asked for.
 */
#include "XPSPluginDialogWithBeforeProxy.h"

#include <algorithm>

#include "XAssert.h"
#include "XPSAlgorithm.h"
#include "XPSGetStuffFromFilterRecord.h"
#include "XPSInputImageLock.h"
#include "XPSLockedPixelBuffer.h"

XPSPluginDialogWithBeforeProxy::XPSPluginDialogWithBeforeProxy() : beforeLevel(0)
{
}

XPSPluginDialogWithBeforeProxy::~XPSPluginDialogWithBeforeProxy()
{
    beforeImage.reset();
}

namespace
{
// The previews are never read finer than full resolution.
int PreviewLevel(const XPSProxy& pane)
{
    return std::min(pane.GetZoomLevel(), 0);
}

// The 8-bit mode of the host image's colour space: what the panes hold.
int PreviewMode()
{
    return XPSPixelMap::GetBaseMode(XPSGetStuffFromFilterRecord::GetImageMode());
}
}

void XPSPluginDialogWithBeforeProxy::BuildBeforeProxy(XPSProxy& pane)
{
    const int level = PreviewLevel(pane);
    const int mode = PreviewMode();
    const XMathRect region = pane.RectAtZoom(level);
    // Zooms 2 and 0 both map to level 0, so moving between them reuses the cached buffer as long
    // as the rectangle stays the same.
    if (!beforeImage || beforeImage->GetRect() != region || beforeLevel != level)
    {
        // The host input is locked only for this block, long enough to build the buffer from its
        // map clipped to the region.
        const XPSInputImageLock input(region, level);
        beforeImage.reset(new XPSLockedPixelBuffer(input.GetPixelMap().Clip(region), mode));
        beforeLevel = level;
    }
    XASSERT(beforeImage);
    pane.SetImage(*beforeImage, level);
}

void XPSPluginDialogWithBeforeProxy::ShowOriginalAndResult(XPSProxy& original, XPSProxy& result, bool recompute,
                                                           bool preview)
{
    BuildBeforeProxy(original);
    if (!recompute)
    {
        result.SetImage(original.GetImage(), original.GetImageLevel());
        return;
    }
    const int level = PreviewLevel(original);
    // The level is taken from the original pane, so both panes show the same resolution.
    const XPSLockedPixelBuffer computed(result.RectAtZoom(level), PreviewMode());
    XPSPixelMap map = computed.GetPixelMap();
    GetAlgorithm().ProcessPreview(map, level, GetEditedParameters(), preview);
    result.SetImage(computed, level);
}

void XPSPluginDialogWithBeforeProxy::CreateResultAndOriginalProxies()
{
    CreateProxiesOver({kResultPanePlaceholder, kOriginalPanePlaceholder});
}

void XPSPluginDialogWithBeforeProxy::ShowOriginalAndResultProxies(bool recompute)
{
    // Index 1 is the original pane and index 0 the result, in the order the placeholders were
    // given in CreateResultAndOriginalProxies.
    ShowOriginalAndResult(GetProxies()[1], GetProxies()[0], recompute, true /*preview*/);
}
