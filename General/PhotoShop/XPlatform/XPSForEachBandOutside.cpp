/*
 * Hands each part of a pixel map that lies outside an inner rectangle to the operation, clipping
 * the map to each band in turn.
 */
#include "XPSForEachBandOutside.h"

#include "XFloatRasterRegions.h"

void ForEachBandOutside(const XPSPixelMapOperation& operation, const XPSPixelMap& map, const XMathRect& inner)
{
    const XMathRect m = map.GetRect();
    const XMathRect c = IntersectRect(m, inner);
    if (c.IsEmpty())
    {
        operation(map);
        return;
    }
    // The top and bottom bands span the map's full width, while the side bands cover only the rows
    // of c, so no pixel is passed twice.
    operation(map.Clip(XMathRect{m.x0, m.y0, m.x1, c.y0}));
    operation(map.Clip(XMathRect{m.x0, c.y1, m.x1, m.y1}));
    operation(map.Clip(XMathRect{m.x0, c.y0, c.x0, c.y1}));
    operation(map.Clip(XMathRect{c.x1, c.y0, m.x1, c.y1}));
}
