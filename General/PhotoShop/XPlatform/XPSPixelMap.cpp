/*
 * Describes blocks of pixels in the host's pixel-map record and derives views of them without
 * copying pixels. A table keyed by image mode gives the plane count, sample size and base mode
 * that the strides and RasterByteSize use. Each view turns the record into a 3-D accessor over (x,
 * y, plane) whose pointer is set for absolute coordinates. It then changes the accessor's pointer,
 * steps or box and writes the result into a copy of the record, so every view shares the original
 * memory.
 */
#include "XPSPixelMap.h"

#include <algorithm>
#include <iterator>

#include "XAssert.h"
#include "XBufferByteCount.h"
#include "XFloatRasterRegions.h"
#include "XIntegerDivision.h"

// Checked only where pointers are 4 bytes, which makes the record sixteen 32-bit words; with
// 8-byte pointers the condition passes without comparing sizes.
static_assert(sizeof(void*) != 4 || sizeof(XPSPixelMap) == 16 * 4,
              "the host reads the pixel map as sixteen 32-bit words");

namespace
{
struct ModeDescription
{
    int mode;
    int planes;
    int bytesPerChannel;
    int baseMode;
};

// The base mode is the 1-byte-per-channel counterpart: kXPSRGB48Mode has 3 planes of 2 bytes and
// base kXPSRGBMode, while an 8-bit mode is its own base.
const ModeDescription kModeDescriptions[] = {{kXPSGreyScaleMode, 1, 1, kXPSGreyScaleMode},
                                             {kXPSRGBMode, 3, 1, kXPSRGBMode},
                                             {kXPSCMYKMode, 4, 1, kXPSCMYKMode},
                                             {kXPSHSLMode, 3, 1, kXPSHSLMode},
                                             {kXPSHSBMode, 3, 1, kXPSHSBMode},
                                             {kXPSLabMode, 3, 1, kXPSLabMode},
                                             {kXPSGrey16Mode, 1, 2, kXPSGreyScaleMode},
                                             {kXPSRGB48Mode, 3, 2, kXPSRGBMode},
                                             {kXPSLab48Mode, 3, 2, kXPSLabMode},
                                             {kXPSCMYK64Mode, 4, 2, kXPSCMYKMode}};

// Linear search of the table; a mode with no entry fails the assertion.
const ModeDescription& DescribeMode(int mode)
{
    const ModeDescription* found =
        std::find_if(std::begin(kModeDescriptions), std::end(kModeDescriptions),
                     [mode](const ModeDescription& description) { return description.mode == mode; });
    XASSERT(found != std::end(kModeDescriptions));
    return *found;
}

// Restricts one axis of a view to every factor-th element starting at origin:
// new index i shows old coordinate origin + i * factor, and the box keeps the
// indices whose old coordinate lay inside the old box. The caller has already
// moved the view's data to the old element at the origin.
template <class View>
void SubSampleAxis(View& view, int axis, int factor, int origin)
{
    // Example: box [0, 10), origin 1, factor 3: low rounds -1/3 up to 0 and high is 8/3 rounded
    // down plus 1, so 3; indices 0, 1 and 2 show 1, 4 and 7, and index 3 would show 10, outside
    // the old box.
    view.low[axis] = CeilDivide(view.low[axis] - origin, factor);
    view.high[axis] = FloorDivide(view.high[axis] - 1 - origin, factor) + 1;
    view.step[axis] *= factor;
}

// Makes one axis of a view show the old coordinate 2 * centre - p at p.
template <class View>
void MirrorAxis(View& view, int axis, int centre)
{
    // Data moves by 2c steps and the step flips sign, so index p reads old element 2c - p.
    // Example: c 5 turns box [2, 6) into [5, 9), where p 5 shows 5 and p 8 shows 2.
    view.data += std::ptrdiff_t(2) * centre * view.step[axis];
    view.step[axis] = -view.step[axis];
    const int oldLow = view.low[axis];
    view.low[axis] = 2 * centre - view.high[axis] + 1;
    view.high[axis] = 2 * centre - oldLow + 1;
}
} // namespace

XPSPixelMap::XPSPixelMap()
    : version(1), bounds{0, 0, 0, 0}, imageMode(-1), rowBytes(0), colBytes(0), planeBytes(0),
      baseAddr(nullptr), maskWords{0, 0, 0, 0}, version2Words{0, 0}
{
}

XPSPixelMap::XPSPixelMap(const XMathRect& r, int mode, void* base)
    : version(1), bounds{r.y0, r.x0, r.y1, r.x1}, imageMode(mode), planeBytes(GetBytesPerChannel(mode)),
      baseAddr(base), maskWords{0, 0, 0, 0}, version2Words{0, 0}
{
    // These are set in the body because rowBytes and colBytes are declared before planeBytes, and
    // initializers run in declaration order. Samples interleave, so RGB48 at width 100 gives
    // planeBytes 2, colBytes 6 and rowBytes 600.
    colBytes = GetPlaneCount(mode) * planeBytes;
    rowBytes = colBytes * (r.x1 - r.x0);
}

int XPSPixelMap::GetPlaneCount(int mode)
{
    return DescribeMode(mode).planes;
}

int XPSPixelMap::GetBytesPerChannel(int mode)
{
    return DescribeMode(mode).bytesPerChannel;
}

int XPSPixelMap::GetBaseMode(int mode)
{
    return DescribeMode(mode).baseMode;
}

XMathRect XPSPixelMap::GetRect() const
{
    return XMathRect{bounds.left, bounds.top, bounds.right, bounds.bottom};
}

template <class T>
XRasterAccessor<3, T> XPSPixelMap::GetPlanes() const
{
    XASSERT(GetBytesPerChannel(imageMode) == int(sizeof(T)));
    const int planes = GetPlaneCount(imageMode);
    // Inverted bounds fail the box's own assertion.
    XMathRectInt<3, int>::FromCorners({bounds.left, bounds.top, 0}, {bounds.right, bounds.bottom, planes});
    const int stepX = colBytes / int(sizeof(T));
    const int stepY = rowBytes / int(sizeof(T));
    const int stepZ = planeBytes / int(sizeof(T));
    T* const topLeft = static_cast<T*>(baseAddr);
    // Moved back so that At(left, top, 0) lands on baseAddr, which lets every view keep absolute
    // coordinates.
    T* const origin = topLeft - (std::ptrdiff_t(bounds.left) * stepX + std::ptrdiff_t(bounds.top) * stepY);
    return {origin, {stepX, stepY, stepZ}, {bounds.left, bounds.top, 0}, {bounds.right, bounds.bottom, planes}};
}

XRasterAccessor<3, unsigned char> XPSPixelMap::GetPlane8() const
{
    return GetPlanes<unsigned char>();
}

XRasterAccessor<3, unsigned short> XPSPixelMap::GetPlane16() const
{
    return GetPlanes<unsigned short>();
}

template <class T>
void XPSPixelMap::SetFromAccessor(const XRasterAccessor<3, T>& view, int mode)
{
    XASSERT(view.Extent(2) == GetPlaneCount(mode));
    XASSERT(GetBytesPerChannel(mode) == int(sizeof(T)));
    bounds = XPSPixelMapBounds{view.low[1], view.low[0], view.high[1], view.high[0]};
    colBytes = view.step[0] * int(sizeof(T));
    rowBytes = view.step[1] * int(sizeof(T));
    planeBytes = view.step[2] * int(sizeof(T));
    // The element at the box's low corner becomes baseAddr, as the record's layout requires; a
    // mirrored view keeps negative strides.
    baseAddr = &view.At(view.low[0], view.low[1], view.low[2]);
    imageMode = mode;
}

void XPSPixelMap::SetFromAccessor8(const XRasterAccessor<3, unsigned char>& view, int mode)
{
    SetFromAccessor(view, mode);
}

void XPSPixelMap::SetFromAccessor16(const XRasterAccessor<3, unsigned short>& view, int mode)
{
    SetFromAccessor(view, mode);
}

void XPSPixelMap::SetFromAccessor8(const XRasterAccessor<3, unsigned char>& view)
{
    SetFromAccessor(view, imageMode);
}

void XPSPixelMap::SetFromAccessor16(const XRasterAccessor<3, unsigned short>& view)
{
    SetFromAccessor(view, imageMode);
}

// Every view is made the same way: the map becomes its 3-D accessor of the
// map's depth, the accessor is transformed, and the result becomes a map of the
// same mode again.
template <class Transform>
XPSPixelMap XPSPixelMap::TransformedView(Transform transform) const
{
    // The copy keeps version and the mask words; SetFromAccessor replaces bounds, strides, address
    // and mode.
    XPSPixelMap view(*this);
    if (GetBytesPerChannel(imageMode) == 1)
        view.SetFromAccessor(transform(GetPlanes<unsigned char>()), imageMode);
    else
        view.SetFromAccessor(transform(GetPlanes<unsigned short>()), imageMode);
    return view;
}

XPSPixelMap XPSPixelMap::Clip(const XMathRect& r) const
{
    // An inverted r fails the rectangle's own assertion.
    XMathRect::FromCorners(r.LowCorner(), r.HighCorner());
    // Only the box shrinks; pointer and steps stay, so kept pixels keep their coordinates and
    // addresses.
    const XMathRect kept = IntersectRect(GetRect(), r);
    return TransformedView([&kept](auto view) {
        view.low[0] = kept.x0;
        view.low[1] = kept.y0;
        view.high[0] = kept.x1;
        view.high[1] = kept.y1;
        return view;
    });
}

XPSPixelMap XPSPixelMap::GetSubMap(int sx, int sy, int ox, int oy) const
{
    XASSERT(sx >= 1 && sy >= 1);
    return TransformedView([=](auto view) {
        // Index 0 must read pixel (ox, oy) before the steps are rescaled. Example: sx 2 and ox 1
        // on x [0, 10) give x [0, 5), showing 1, 3, 5, 7 and 9.
        view.data = &view.At(ox, oy, 0);
        SubSampleAxis(view, 0, sx, ox);
        SubSampleAxis(view, 1, sy, oy);
        return view;
    });
}

XPSPixelMap XPSPixelMap::GetSubMapAt(int sx, int sy) const
{
    return GetSubMap(sx, sy, 0, 0);
}

XPSPixelMap XPSPixelMap::MoveOrigin(int px, int py) const
{
    return TransformedView([=](auto view) {
        // Example: x bounds [10, 20) with px 10 become [0, 10), and view x 0 reads old x 10.
        view.data = &view.At(px, py, 0);
        view.low[0] -= px;
        view.high[0] -= px;
        view.low[1] -= py;
        view.high[1] -= py;
        return view;
    });
}

XPSPixelMap XPSPixelMap::Mirror(int flags, int cx, int cy, int cz) const
{
    // cz mirrors the plane axis: for 3 planes, cz 1 keeps box [0, 3) and reverses the order, so
    // plane 0 shows old plane 2.
    const int centre[3] = {cx, cy, cz};
    const int axisFlags[3] = {kMirrorX, kMirrorY, kMirrorPlanes};
    return TransformedView([&](auto view) {
        for (int axis = 0; axis < 3; ++axis)
            if (flags & axisFlags[axis])
                MirrorAxis(view, axis, centre[axis]);
        return view;
    });
}

std::uint32_t RasterByteSize(const XMathRect& r, int mode)
{
    // Example: a 100 by 50 RGB48 rectangle has 6 bytes per pixel, so 30000 bytes.
    const std::int64_t extents[2] = {r.Width(), r.Height()};
    const int bytesPerPixel = XPSPixelMap::GetBytesPerChannel(mode) * XPSPixelMap::GetPlaneCount(mode);
    return BufferByteCount(extents, 2, std::uint32_t(bytesPerPixel));
}
