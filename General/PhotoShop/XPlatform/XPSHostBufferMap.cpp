/*
 * Builds a pixel map over a host buffer from the FilterRecord's layout fields, filling in the
 * host's zero defaults for the column and plane strides.
 */
#include "XPSHostBufferMap.h"

#include "XPSHostRect.h"

XPSPixelMap HostBufferPixelMap(const XPSHostBufferLayout& layout, int imageMode)
{
    const int bytesPerChannel = XPSPixelMap::GetBytesPerChannel(imageMode);
    const XMathRect r = RectFromHostRect(layout.rect);
    XPSPixelMap map;
    map.bounds.top = r.y0;
    map.bounds.left = r.x0;
    map.bounds.bottom = r.y1;
    map.bounds.right = r.x1;
    map.imageMode = imageMode;
    map.rowBytes = layout.rowBytes;
    // With columnBytes 0 the planes lo..hi are interleaved. For example, planes 0..3 at 2 bytes
    // per channel give 8 bytes per pixel.
    map.colBytes =
        layout.columnBytes != 0 ? layout.columnBytes : (layout.hiPlane - layout.loPlane + 1) * bytesPerChannel;
    map.planeBytes = layout.planeBytes != 0 ? layout.planeBytes : bytesPerChannel;
    map.baseAddr = layout.data;
    return map;
}
