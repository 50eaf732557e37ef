/*
 * Keeps the state of a preview pane: its rectangle on screen, a zoom level, a centre in level-0
 * image coordinates, the image rectangle and a buffer holding the image at some level. Zoom level
 * z scales level-0 coordinates by 2^z, and centre clamping, view rectangles and drawing all
 * convert through that factor. Drawing brings the buffer to the zoom level, by striding or by
 * enlarging into a temporary buffer. It then passes 8-bit maps to the host's display callback and
 * fills the view outside the image from a black map.
 */
#include "XPSProxy.h"

#include <algorithm>
#include <cmath>

#include "FilterRecord.h"
#include "XAssert.h"
#include "XFloatRasterRegions.h"
#include "XPSFilterRecordLock.h"
#include "XPSForEachBandOutside.h"
#include "XPSGetStuffFromFilterRecord.h"
#include "XPSLevel.h"
#include "XPSLockedPixelBuffer.h"
#include "XPSPixelBufferLock.h"
#include "XPSPixelMapFunctions.h"

static_assert(sizeof(XPSPixelMap) == sizeof(PSPixelMap), "the host reads the program's pixel map as its own");

namespace
{
// 2^level as a double: exact for every level a pane can have.
double LevelScale(int level)
{
    // Negative levels give fractions: level -2 gives 0.25.
    return std::ldexp(1.0, level);
}

XPSImagePoint ScalePoint(const XPSImagePoint& point, double factor)
{
    return XPSImagePoint{{float(point[0] * factor), float(point[1] * factor)}};
}

XPSImagePointRange ScaleRange(const XPSImagePointRange& range, double factor)
{
    return XPSImagePointRange{float(range.x0 * factor), float(range.y0 * factor), float(range.x1 * factor),
                              float(range.y1 * factor)};
}

XPSImagePoint ClampPoint(const XPSImagePoint& point, const XPSImagePointRange& range)
{
    return XPSImagePoint{
        {std::min(range.x1, std::max(range.x0, point[0])), std::min(range.y1, std::max(range.y0, point[1]))}};
}

// A grey map of any size over one zero byte: every step is 0, so it needs no memory.
XPSPixelMap BlackMap(const XMathRect& bounds)
{
    // Static so the address outlives the call; with all steps 0, every pixel and plane reads this
    // one byte.
    static unsigned char zero = 0;
    XPSPixelMap black(bounds, kXPSGreyScaleMode, &zero);
    black.rowBytes = black.colBytes = black.planeBytes = 0;
    return black;
}
}

XPSProxy::XPSProxy() : displayRect{0, 0, 0, 0}, zoomLevel(0), centre{{0.0f, 0.0f}}, imageRect{0, 0, 0, 0}, imageLevel(0)
{
}

void XPSProxy::SetDisplayRect(const XMathRect& rectangle)
{
    displayRect = rectangle;
}

const XMathRect& XPSProxy::GetDisplayRect() const
{
    return displayRect;
}

void XPSProxy::SetImage(const XPSPixelBuffer& buffer, int level)
{
    // Assignment shares the buffer's memory, so the proxy keeps it alive.
    image = buffer;
    imageLevel = level;
}

XPSPixelBuffer& XPSProxy::GetImage()
{
    return image;
}

int XPSProxy::GetImageLevel() const
{
    return imageLevel;
}

void XPSProxy::SetImageRect(const XMathRect& rectangle)
{
    // Must come before the clamp below, whose range is computed from imageRect.
    imageRect = rectangle;
    const XMathRect filterRect = XPSGetStuffFromFilterRecord::GetFilterRect();
    // The view centres on the filter rectangle's middle in whole pixels (integer division).
    const int middleX = (filterRect.x0 + filterRect.x1) / 2;
    const int middleY = (filterRect.y0 + filterRect.y1) / 2;
    // Example: filter x from 3 to 8 gives 5, and from -3 to 0 truncates to -1.
    SetCentreClamped(XPSImagePoint{{float(middleX), float(middleY)}});
}

int XPSProxy::GetMinimumZoomLevel() const
{
    const int imageWidth = std::max(imageRect.x0, imageRect.x1) - imageRect.x0;
    const int imageHeight = std::max(imageRect.y0, imageRect.y1) - imageRect.y0;
    // This takes the largest power of two at or below the pane-to-image ratio, capped at 0. A 400
    // by 300 pane over a 1600 by 900 image gives min(0.25, 0.33), so level -2.
    const float scale = std::min(float(PaneWidth()) / float(imageWidth), float(PaneHeight()) / float(imageHeight));
    return int(std::min(std::floor(std::log2(double(scale))), 0.0));
}

int XPSProxy::GetZoomLevel() const
{
    return zoomLevel;
}

void XPSProxy::SetZoomLevelClamped(int level)
{
    zoomLevel = std::min(std::max(level, GetMinimumZoomLevel()), int(kMaximumZoomLevel));
}

const XPSImagePoint& XPSProxy::GetCentre() const
{
    return centre;
}

XPSImagePointRange XPSProxy::CentreRangeAtZoom() const
{
    // These are the zoom-scale centres that keep the pane inside the image. Image x [0, 1000) with
    // pane width 400 gives [200, 800]. A 300-wide image gives 200 and 100, which collapse to its
    // middle, 150.
    const XMathRect r = ImageRectAtLevel(zoomLevel);
    const float middleX = float((double(r.x0) + r.x1) * 0.5);
    const float middleY = float((double(r.y0) + r.y1) * 0.5);
    const float halfWidth = float(PaneWidth() * 0.5);
    const float halfHeight = float(PaneHeight() * 0.5);
    // Where the image is smaller than the pane the range collapses to its middle.
    return XPSImagePointRange{
        std::min(float(r.x0 + double(halfWidth)), middleX), std::min(float(r.y0 + double(halfHeight)), middleY),
        std::max(float(r.x1 - double(halfWidth)), middleX), std::max(float(r.y1 - double(halfHeight)), middleY)};
}

XPSImagePointRange XPSProxy::GetCentreRange() const
{
    return ScaleRange(CentreRangeAtZoom(), 1.0 / LevelScale(zoomLevel));
}

void XPSProxy::SetCentreClamped(const XPSImagePoint& point)
{
    centre = ClampPoint(point, GetCentreRange());
}

void XPSProxy::MoveViewBy(int dx, int dy)
{
    const double scale = LevelScale(zoomLevel);
    // The zoom may have changed since the centre was set: bring it into today's range first.
    SetCentreClamped(ScalePoint(ScalePoint(centre, scale), 1.0 / scale));
    // dx and dy are pane pixels at the zoom level: at zoom 1 a centre of 100 is 200, and dx 10
    // moves it to 210 / 2 = 105.
    const XPSImagePoint atZoom = ScalePoint(centre, scale);
    SetCentreClamped(XPSImagePoint{{float((atZoom[0] + double(dx)) / scale), float((atZoom[1] + double(dy)) / scale)}});
}

XMathRect XPSProxy::GetViewRect() const
{
    // Clamped again in case the zoom changed after the centre was set; centre 200 with pane width
    // 400 gives left 0.
    const XPSImagePoint c = ClampPoint(ScalePoint(centre, LevelScale(zoomLevel)), CentreRangeAtZoom());
    const int left = int(std::floor(c[0] - PaneWidth() * 0.5));
    const int top = int(std::floor(c[1] - PaneHeight() * 0.5));
    return XMathRect{left, top, left + PaneWidth(), top + PaneHeight()};
}

XMathRect XPSProxy::RectAtZoom(int level) const
{
    // A finer level scales the view by 2^(level - zoom): view x [10, 20) at zoom 0 is [40, 80) at
    // level 2.
    if (level >= zoomLevel)
        return MultiplyRect(GetViewRect(), 1 << (level - zoomLevel));
    // Rounded outwards: a view that starts or ends inside a coarser pixel still gets that
    // pixel, so no column or row of an enlarged pane is left undrawn.
    const int divisor = 1 << (zoomLevel - level);
    return DivideRectOutward(GetViewRect(), divisor, divisor);
}

XMathRect XPSProxy::ImageRectAtLevel(int level) const
{
    return ConvertRectBetweenLevels(imageRect, 0, level);
}

void XPSProxy::Draw(void* paintContext)
{
    // The lock keeps the buffer's address valid while its map is drawn.
    const XPSPixelBufferLock lock(image);
    DrawPixelMap(lock.GetPixelMap(image.GetRect()), imageLevel, paintContext);
}

void XPSProxy::DrawPixelMap(const XPSPixelMap& map, int level, void* paintContext) const
{
    // finer is the zoom minus the map's level. An image stored at level 2 and drawn at zoom 0
    // gives finer -2, so every 4th sample is taken and the recursive call sees finer 0.
    const int finer = zoomLevel - level;
    if (finer < 0)
    {
        // A strided view shows every 2^-finer-th sample without a copy.
        DrawPixelMap(map.GetSubMapAt(1 << -finer, 1 << -finer), zoomLevel, paintContext);
        return;
    }
    const XMathRect view = GetViewRect();
    // Only 8-bit maps already at the zoom level go straight to the host; the view outside the
    // image rectangle comes from the black map.
    if (finer == 0 && XPSPixelMap::GetBytesPerChannel(map.imageMode) == 1)
    {
        const XMathRect image = ImageRectAtLevel(zoomLevel);
        const XMathVector<2, int> origin = {{displayRect.x0, displayRect.y0}};
        DisplayPixelMap(map.Clip(image), view, origin, paintContext);
        const XPSPixelMapOperation showBlack = [&](const XPSPixelMap& band) {
            DisplayPixelMap(band, view, origin, paintContext);
        };
        ForEachBandOutside(showBlack, BlackMap(view), image);
        return;
    }
    // Enlarged or 16-bit: only the visible part is copied, replicated and brought to 8 bits.
    const int factor = 1 << finer;
    // Example: map x [0, 100) one level below the zoom gives factor 2 and [0, 200); with view [50,
    // 250), only [50, 200) is allocated.
    const XMathRect visible = IntersectRect(MultiplyRect(map.GetRect(), factor), view);
    // The base mode makes the copy 1 byte per channel, so the recursive call at finer 0 takes the
    // direct branch while this buffer still lives.
    const XPSLockedPixelBuffer enlarged(visible, XPSPixelMap::GetBaseMode(map.imageMode));
    MagnifyPixelMap(map, enlarged.GetPixelMap(), factor, factor);
    DrawPixelMap(enlarged.GetPixelMap(), zoomLevel, paintContext);
}

int XPSProxy::PaneWidth() const
{
    return displayRect.x1 - displayRect.x0;
}

int XPSProxy::PaneHeight() const
{
    return displayRect.y1 - displayRect.y0;
}

void DisplayPixelMap(const XPSPixelMap& map, const XMathRect& view, const XMathVector<2, int>& paneOrigin,
                     void* paintContext)
{
    XASSERT(XPSPixelMap::GetBytesPerChannel(map.imageMode) == 1);
    const XMathRect source = IntersectRect(map.GetRect(), view);
    if (source.IsEmpty())
        return;
    FilterRecord* const record = XPSFilterRecordLock::GetFilterRecord();
    XASSERT(record->displayPixels != 0);
    const PSVRect hostSource = {source.y0, source.x0, source.y1, source.x1};
    // A map starting below the view's top is drawn that far down the pane: pane top 10, view top
    // 100 and map top 130 give row 40, while a map reaching above the view starts at row 10.
    const int32_t row = paneOrigin[1] + std::max(0, map.bounds.top - view.y0);
    const int32_t column = paneOrigin[0] + std::max(0, map.bounds.left - view.x0);
    // A pane the host could not draw stays as it was; there is nobody to tell.
    record->displayPixels(reinterpret_cast<const PSPixelMap*>(&map), &hostSource, row, column, paintContext);
}
