#ifndef HOSTPIXELMAP_H
#define HOSTPIXELMAP_H

#include "HostTypes.h"

// The host's description of a block of pixels, as handed to displayPixels: sixteen 32-bit words.
// Pixel (x, y), plane z lies at baseAddr + (y - top) * rowBytes + (x - left) * colBytes
// + z * planeBytes; 16-bit samples are host-order words. A pixel map never owns its pixels.
struct PSPixelMap
{
    int32_t version; // 1; version 2 also reads the last two words
    PSVRect bounds;  // {top, left, bottom, right}, bottom and right exclusive
    int32_t imageMode;
    int32_t rowBytes;   // from one row to the next
    int32_t colBytes;   // from one pixel to the next
    int32_t planeBytes; // from one channel of a pixel to the next
    void* baseAddr;     // pixel (left, top), plane 0
    void* maskTable;    // mask description of the host, always 0 from these filters
    void* maskList;
    int32_t maskPhaseRow;
    int32_t maskPhaseCol;
    void* pixelOverlays;              // version 2 only
    uint32_t colourManagementOptions; // version 2 only
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(PSPixelMap) == 64, "host pixel map is sixteen 32-bit words");
static_assert(offsetof(PSPixelMap, bounds) == 4, "pixel map layout");
static_assert(offsetof(PSPixelMap, imageMode) == 20, "pixel map layout");
static_assert(offsetof(PSPixelMap, rowBytes) == 24, "pixel map layout");
static_assert(offsetof(PSPixelMap, colBytes) == 28, "pixel map layout");
static_assert(offsetof(PSPixelMap, planeBytes) == 32, "pixel map layout");
static_assert(offsetof(PSPixelMap, baseAddr) == 36, "pixel map layout");
static_assert(offsetof(PSPixelMap, maskTable) == 40, "pixel map layout");
static_assert(offsetof(PSPixelMap, pixelOverlays) == 56, "pixel map layout");
#endif

#endif
