/*
 * Draws a rectangle of an 8-bit grey or RGB pixel map into a Windows device context. DrawPixelMap
 * checks the map and the rectangle first. It then repacks the pixels into a temporary 24-bit BGR
 * buffer whose rows are padded to 4 bytes. That buffer goes to SetDIBitsToDevice in one call, as a
 * top-down bitmap.
 */
#include "PixelMapDrawing.h"

#include <windows.h>

#include <vector>

#include "HostCodes.h"

namespace
{
bool InsideBounds(const PSVRect& rect, const PSVRect& bounds)
{
    // Right and bottom are one past the last pixel, so the rectangle must fit within the bounds. A
    // rectangle with no width or no height fails, which makes an empty source a kPSParamErr.
    return rect.left >= bounds.left && rect.top >= bounds.top && rect.right <= bounds.right &&
           rect.bottom <= bounds.bottom && rect.left < rect.right && rect.top < rect.bottom;
}
}

PSOSErr DrawPixelMap(const PSPixelMap* map, const PSVRect* source, int32_t dstRow, int32_t dstCol,
                     void* platformContext)
{
    if (map == nullptr || source == nullptr || map->baseAddr == nullptr ||
        (map->imageMode != kPSModeGrayScale && map->imageMode != kPSModeRGBColor) ||
        !InsideBounds(*source, map->bounds))
        return kPSParamErr;
    // The arguments are checked before this test, so a bad map still gives kPSParamErr when there
    // is no device context.
    if (platformContext == nullptr)
        return kPSNoErr;

    const int width = source->right - source->left;
    const int height = source->bottom - source->top;
    // Bitmap rows must start on 4-byte boundaries: for a width of 5, the 15 bytes of pixels round
    // up to a stride of 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    std::vector<uint8_t> bgr(size_t(stride) * height);
    const bool grey = map->imageMode == kPSModeGrayScale;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // The map's own rowBytes, colBytes and planeBytes are used, so interleaved and planar
            // maps both read correctly; coordinates are taken relative to the top-left of the
            // map's bounds.
            const uint8_t* pixel = static_cast<const uint8_t*>(map->baseAddr) +
                                   (source->top + y - map->bounds.top) * map->rowBytes +
                                   (source->left + x - map->bounds.left) * map->colBytes;
            uint8_t* out = &bgr[size_t(y) * stride + size_t(x) * 3];
            // Bitmap bytes are blue, green, red, so channel 0 (red) lands in byte 2; a grey pixel
            // repeats its one sample in all three.
            for (int channel = 0; channel < 3; ++channel)
                out[2 - channel] = grey ? pixel[0] : pixel[channel * map->planeBytes];
        }

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // Copies all height scan lines of the buffer, from scan 0, with the bitmap's top-left at
    // (dstCol, dstRow).
    SetDIBitsToDevice(HDC(platformContext), dstCol, dstRow, DWORD(width), DWORD(height), 0, 0, 0, UINT(height),
                      bgr.data(), &info, DIB_RGB_COLORS);
    return kPSNoErr;
}
