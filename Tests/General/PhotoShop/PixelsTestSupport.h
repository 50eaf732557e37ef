#ifndef PIXELSTESTSUPPORT_H
#define PIXELSTESTSUPPORT_H

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "XFloatRasterRegions.h"
#include "XLockedRasterBuffer.h"
#include "XPSLockedPixelBuffer.h"
#include "XPSPixelMapFunctions.h"

inline void PrintTo(const XMathRect& r, std::ostream* os)
{
    *os << "{" << r.x0 << ", " << r.y0 << ", " << r.x1 << ", " << r.y1 << "}";
}

// Sample (x, y, z) of a map of either depth.
inline unsigned GetSample(const XPSPixelMap& map, int x, int y, int z)
{
    if (XPSPixelMap::GetBytesPerChannel(map.imageMode) == 1)
        return map.GetPlane8().At(x, y, z);
    return map.GetPlane16().At(x, y, z);
}

inline void SetSample(const XPSPixelMap& map, int x, int y, int z, unsigned value)
{
    if (XPSPixelMap::GetBytesPerChannel(map.imageMode) == 1)
        map.GetPlane8().At(x, y, z) = static_cast<unsigned char>(value);
    else
        map.GetPlane16().At(x, y, z) = static_cast<unsigned short>(value);
}

// Calls action(x, y, z) for every sample of the map.
inline void ForEachSample(const XPSPixelMap& map, const std::function<void(int, int, int)>& action)
{
    const int planes = XPSPixelMap::GetPlaneCount(map.imageMode);
    for (int y = map.bounds.top; y < map.bounds.bottom; ++y)
        for (int x = map.bounds.left; x < map.bounds.right; ++x)
            for (int z = 0; z < planes; ++z)
                action(x, y, z);
}

// A self-identifying sample value: every position of a small image differs.
inline unsigned PatternValue(int x, int y, int z, unsigned range)
{
    const long long mixed = 7LL * x + 131LL * y + 29LL * z + 1000000LL;
    return static_cast<unsigned>(mixed % range);
}

// An image of the program's own in the host's layout, filled with the pattern.
class TestImage
{
public:
    TestImage(const XMathRect& rectangle, int mode) : buffer(rectangle, mode), map(buffer.GetPixelMap())
    {
        const unsigned range = XPSPixelMap::GetBytesPerChannel(mode) == 1 ? 256 : 32769;
        ForEachSample(map,
                      [this, range](int x, int y, int z) { SetSample(map, x, y, z, PatternValue(x, y, z, range)); });
    }

    const XPSPixelMap& Map() const { return map; }

private:
    XPSLockedPixelBuffer buffer;
    XPSPixelMap map;
};

// A locked float raster over a rectangle, filled with one value.
class TestRaster
{
public:
    TestRaster(const XMathRect& rectangle, float fill) : raster(rectangle), view(MakeFloatRasterAccessor(raster))
    {
        for (int y = rectangle.y0; y < rectangle.y1; ++y)
            for (int x = rectangle.x0; x < rectangle.x1; ++x)
                view.At(x, y) = fill;
    }

    const XFloatPlane& View() const { return view; }
    float& At(int x, int y) const { return view.At(x, y); }

private:
    XLockedRasterBuffer<2, float> raster;
    XFloatPlane view;
};

#endif
