#ifndef XPSHOSTBUFFERMAP_H
#define XPSHOSTBUFFERMAP_H

#include <cstdint>

#include "HostTypes.h"
#include "XPSPixelMap.h"

// The layout of one of the host's pixel buffers, as the FilterRecord describes it.
struct XPSHostBufferLayout
{
    PSRect rect;
    void* data;
    std::int32_t rowBytes;
    std::int32_t columnBytes; // 0: the planes lo..hi are interleaved
    std::int32_t planeBytes;  // 0: one sample
    std::int16_t loPlane;
    std::int16_t hiPlane;
};

// The pixel map of a host buffer in the image mode of the record.
XPSPixelMap HostBufferPixelMap(const XPSHostBufferLayout& layout, int imageMode);

#endif
