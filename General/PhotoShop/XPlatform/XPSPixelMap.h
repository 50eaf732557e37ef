#ifndef XPSPIXELMAP_H
#define XPSPIXELMAP_H

#include <cstdint>
#include <functional>

#include "XMathRect.h"
#include "XRasterAccessor.h"

// Image modes as the host numbers them.
enum XPSImageMode
{
    kXPSGreyScaleMode = 1,
    kXPSRGBMode = 3,
    kXPSCMYKMode = 4,
    kXPSHSLMode = 5,
    kXPSHSBMode = 6,
    kXPSLabMode = 9,
    kXPSGrey16Mode = 10,
    kXPSRGB48Mode = 11,
    kXPSLab48Mode = 12,
    kXPSCMYK64Mode = 13
};

// Bounds in the host's order; bottom and right are exclusive.
struct XPSPixelMapBounds
{
    std::int32_t top;
    std::int32_t left;
    std::int32_t bottom;
    std::int32_t right;
};

// A block of pixels in the host's layout: the host's version-1 pixel-map record,
// sixteen 32-bit words. Pixel (x, y), plane z lies at
//   baseAddr + (y - top) * rowBytes + (x - left) * colBytes + z * planeBytes;
// 16-bit samples are host-order words. A pixel map does not own its pixels.
// The views (Clip, GetSubMap, MoveOrigin, Mirror) copy no pixel: they share the
// underlying memory and its lifetime.
struct XPSPixelMap
{
    std::int32_t version;
    XPSPixelMapBounds bounds;
    std::int32_t imageMode;
    std::int32_t rowBytes;
    std::int32_t colBytes;
    std::int32_t planeBytes;
    void* baseAddr;
    std::int32_t maskWords[4];     // the host's mask description; always 0
    std::int32_t version2Words[2]; // read only by version-2 records; 0

    // Version 1, empty bounds, image mode -1, everything else 0.
    XPSPixelMap();
    // The interleaved map of a buffer holding rectangle r in the given mode,
    // whose pixel (r.x0, r.y0) lies at base.
    XPSPixelMap(const XMathRect& r, int mode, void* base);

    // The per-mode tables; an unknown mode fails an assertion.
    static int GetPlaneCount(int mode);
    static int GetBytesPerChannel(int mode);
    static int GetBaseMode(int mode);

    // {left, top, right, bottom}.
    XMathRect GetRect() const;

    // All pixels and planes as a 3-D view; asking the view of the other depth
    // fails an assertion, and so do inverted bounds.
    XRasterAccessor<3, unsigned char> GetPlane8() const;
    XRasterAccessor<3, unsigned short> GetPlane16() const;

    // The map of a view: its plane extent must equal the mode's plane count and
    // its element size the mode's bytes per channel (assertions otherwise).
    void SetFromAccessor8(const XRasterAccessor<3, unsigned char>& view, int mode);
    void SetFromAccessor16(const XRasterAccessor<3, unsigned short>& view, int mode);
    // The same, keeping the map's own mode.
    void SetFromAccessor8(const XRasterAccessor<3, unsigned char>& view);
    void SetFromAccessor16(const XRasterAccessor<3, unsigned short>& view);

    // The same pixels restricted to bounds intersected with r (empty when they do not meet).
    XPSPixelMap Clip(const XMathRect& r) const;
    // Pixel (i, j) of the view is pixel (ox + i * sx, oy + j * sy) of this map;
    // the view's bounds are the (i, j) that fall inside this map. Steps are >= 1.
    XPSPixelMap GetSubMap(int sx, int sy, int ox, int oy) const;
    XPSPixelMap GetSubMapAt(int sx, int sy) const;
    // The pixel that was at (px, py) is at (0, 0) in the view.
    XPSPixelMap MoveOrigin(int px, int py) const;
    // The view shows at p the pixel at 2c - p along each flagged axis
    // (kMirrorX, kMirrorY, kMirrorPlanes); bounds [a, b) become [2c - b + 1, 2c - a + 1).
    XPSPixelMap Mirror(int flags, int cx, int cy, int cz) const;

    enum MirrorFlags
    {
        kMirrorX = 1,
        kMirrorY = 2,
        kMirrorPlanes = 4
    };

private:
    template <class T>
    XRasterAccessor<3, T> GetPlanes() const;
    template <class T>
    void SetFromAccessor(const XRasterAccessor<3, T>& view, int mode);
    template <class Transform>
    XPSPixelMap TransformedView(Transform transform) const;
};

// An operation on a pixel map or a view of one.
typedef std::function<void(const XPSPixelMap&)> XPSPixelMapOperation;

// Bytes of a buffer holding rectangle r in the given mode: width * height * bytes per channel * planes.
std::uint32_t RasterByteSize(const XMathRect& r, int mode);

#endif
