#include "XPSPixelMapFunctions.h"

#include "XAssert.h"
#include "XPSForEachTile.h"

namespace
{
static_assert(sizeof(XColour) == 3 * sizeof(float), "a colour is three consecutive floats");

// Depth factors of the conversions between sample depths. 255/32768 is exact
// in single precision; 32768/255 rounded to single precision is 128.50197, a
// little above the true quotient, so 255 becomes 32768 and 1 becomes 128.
template <class To, class From>
struct XDepthFactor
{
    static constexpr float kValue = 1.0f;
};

template <>
struct XDepthFactor<unsigned char, unsigned short>
{
    static constexpr float kValue = 255.0f / 32768.0f;
};

template <>
struct XDepthFactor<unsigned short, unsigned char>
{
    static constexpr float kValue = 32768.0f / 255.0f;
};

// A value in the units of one depth, truncated into a sample of another. Every
// accepted value maps into the destination's range, so no clamp is needed.
template <class To, class From>
To ConvertDepth(double sourceUnits)
{
    return To(sourceUnits * double(XDepthFactor<To, From>::kValue));
}

// Plane by plane (N = 2) or box by box (N = 3).
template <int N, class To, class From>
void ConvertSamples(const XRasterAccessor<N, From>& source, const XRasterAccessor<N, To>& destination)
{
    ForEachOverlappingElement([](From sample, To& target) { target = ConvertDepth<To, From>(sample); }, source,
                              destination);
}

template <class To, class From>
void GreyFromRGB(const XRasterAccessor<3, From>& rgb, const XRasterAccessor<2, To>& destination)
{
    ForEachOverlappingElement([](From red, From green, From blue,
                                 To& target) { target = ConvertDepth<To, From>(LuminanceOf(red, green, blue)); },
                              rgb.Plane(0), rgb.Plane(1), rgb.Plane(2), destination);
}

// Calls operation with the map's 3-D view of its own depth.
template <class Operation>
void VisitByDepth(const XPSPixelMap& map, Operation operation)
{
    if (XPSPixelMap::GetBytesPerChannel(map.imageMode) == 1)
        operation(map.GetPlane8());
    else
        operation(map.GetPlane16());
}

// Calls grey(view) for a greyscale map or colour(view) for an RGB map, with
// the map's 3-D view of its depth, and answers true; answers false, touching
// nothing, for every other image mode, so that each caller asserts in its own
// place.
template <class GreyOperation, class ColourOperation>
bool VisitAcceptedMode(const XPSPixelMap& map, GreyOperation grey, ColourOperation colour)
{
    const int mode = map.imageMode;
    const bool isGrey = mode == kXPSGreyScaleMode || mode == kXPSGrey16Mode;
    const bool isColour = mode == kXPSRGBMode || mode == kXPSRGB48Mode;
    if (!isGrey && !isColour)
        return false;
    VisitByDepth(map, [&](const auto& view) {
        if (isGrey)
            grey(view);
        else
            colour(view);
    });
    return true;
}

template <class To>
void CopyPixelMapToGreyRaster(const XPSPixelMap& source, const XRasterAccessor<2, To>& destination)
{
    const bool accepted = VisitAcceptedMode(
        source, [&](const auto& grey) { ConvertSamples(grey.Plane(0), destination); },
        [&](const auto& rgb) { GreyFromRGB(rgb, destination); });
    XASSERT(accepted);
}

// A grey source goes into planes 0, 1 and 2 one after the other; a colour
// source is converted as one three-plane box.
template <class To>
void ConvertToRGB(const XPSPixelMap& source, const XRasterAccessor<3, To>& destination)
{
    const bool accepted = VisitAcceptedMode(
        source,
        [&](const auto& grey) {
            for (int plane = 0; plane < 3; ++plane)
                ConvertSamples(grey.Plane(0), destination.Plane(plane));
        },
        [&](const auto& rgb) { ConvertSamples(rgb, destination); });
    XASSERT(accepted);
}

template <class To, class From>
void MergePlanesByMask(const XBytePlane& mask, const XRasterAccessor<3, To>& filtered,
                       const XRasterAccessor<3, From>& unfiltered)
{
    for (int plane = 0; plane < filtered.Extent(2); ++plane)
        ForEachOverlappingElement(
            [](unsigned char selection, To& kept, From original) {
                if (selection == 0)
                    kept = ConvertDepth<To, From>(original);
            },
            mask, filtered.Plane(plane), unfiltered.Plane(plane));
}
} // namespace

XFloatBox ColourRasterAsFloatBox(const XColourPlane& colour)
{
    return {reinterpret_cast<float*>(colour.data),
            {3 * colour.step[0], 3 * colour.step[1], 1},
            {colour.low[0], colour.low[1], 0},
            {colour.high[0], colour.high[1], 3}};
}

void CopyPixelMapToFloatRaster(const XPSPixelMap& map, const XFloatPlane& destination)
{
    const bool accepted = VisitAcceptedMode(
        map, [&](const auto& grey) { CopySamplesToFloat(grey.Plane(0), destination); },
        [&](const auto& rgb) { LuminanceFromRGB(rgb, destination); });
    XASSERT(accepted);
}

void CopyFloatRasterToPixelMap(const XFloatPlane& source, const XPSPixelMap& map)
{
    const bool accepted = VisitAcceptedMode(
        map, [&](const auto& grey) { CopyFloatToSamplesClamped(source, grey.Plane(0)); },
        [&](const auto& rgb) { ApplyLuminanceToRGB(source, rgb); });
    XASSERT(accepted);
}

void WriteTileBack(const XFloatPlane& source, const XPSPixelMap& map)
{
    CopyFloatRasterToPixelMap(source, map);
}

void CopyFloatPlaneToAllPlanes(const XFloatPlane& source, const XPSPixelMap& map)
{
    const bool accepted = VisitAcceptedMode(
        map, [&](const auto& grey) { CopyFloatToSamplesClamped(source, grey.Plane(0)); },
        [&](const auto& rgb) {
            for (int plane = 0; plane < 3; ++plane)
                CopyFloatToSamplesClamped(source, rgb.Plane(plane));
        });
    XASSERT(accepted);
}

void SetLuminanceToHalf(const XPSPixelMap& map)
{
    float half = 0.5f;
    const XMathRect bounds = map.GetRect();
    const XFloatPlane constantHalf = {&half, {0, 0}, {bounds.x0, bounds.y0}, {bounds.x1, bounds.y1}};
    const bool accepted = VisitAcceptedMode(
        map, [](const auto&) {}, [&](const auto& rgb) { ApplyLuminanceToRGB(constantHalf, rgb); });
    XASSERT(accepted);
}

void CopyColourRasterToPixelMap(const XColourPlane& colour, const XPSPixelMap& map)
{
    XASSERT(XPSPixelMap::GetPlaneCount(map.imageMode) >= 2);
    const bool accepted = VisitAcceptedMode(
        map, [](const auto&) { /* one-plane maps were refused above */ },
        [&](const auto& rgb) { WriteColourToRGB(ColourRasterAsFloatBox(colour), rgb); });
    XASSERT(accepted);
}

XPSPixelMap ConvertPixelMap(const XPSPixelMap& source, XPSPixelMap destination)
{
    const bool accepted = VisitAcceptedMode(
        destination, [&](const auto& grey) { CopyPixelMapToGreyRaster(source, grey.Plane(0)); },
        [&](const auto& rgb) { ConvertToRGB(source, rgb); });
    XASSERT(accepted);
    return destination.Clip(source.GetRect());
}

void CopyPixelMapToByteRaster(const XPSPixelMap& source, const XBytePlane& destination)
{
    CopyPixelMapToGreyRaster(source, destination);
}

void CopyPixelMapToWordRaster(const XPSPixelMap& source, const XWordPlane& destination)
{
    CopyPixelMapToGreyRaster(source, destination);
}

void ConvertToRGB8(const XPSPixelMap& source, const XByteBox& destination)
{
    ConvertToRGB(source, destination);
}

void ConvertToRGB16(const XPSPixelMap& source, const XWordBox& destination)
{
    ConvertToRGB(source, destination);
}

// Each phase of the destination has the source's coordinates, so a plain
// conversion into every phase replicates each source pixel over a block.
void MagnifyPixelMap(const XPSPixelMap& source, const XPSPixelMap& destination, int fx, int fy)
{
    ForEachTile(fx, fy, destination, [&source](const XPSPixelMap& phase) { ConvertPixelMap(source, phase); });
}

XPSPixelMap MergeByMask(const XBytePlane& mask, const XPSPixelMap& filtered, const XPSPixelMap& unfiltered)
{
    XASSERT(XPSPixelMap::GetPlaneCount(filtered.imageMode) == XPSPixelMap::GetPlaneCount(unfiltered.imageMode));
    VisitByDepth(filtered, [&](const auto& filteredView) {
        VisitByDepth(unfiltered,
                     [&](const auto& unfilteredView) { MergePlanesByMask(mask, filteredView, unfilteredView); });
    });
    return filtered.Clip(unfiltered.GetRect());
}
