#ifndef PREVIEWMAPS_H
#define PREVIEWMAPS_H

#include <vector>

#include "LocksTestSupport.h"
#include "XBrindlemarParameters.h"
#include "XPSLockedPixelBuffer.h"
#include "XPSPixelMap.h"

// Every sample of an 8-bit map, plane by plane, row by row.
inline std::vector<int> Samples(const XPSPixelMap& map)
{
    const XRasterAccessor<3, unsigned char> planes = map.GetPlane8();
    std::vector<int> samples;
    for (int plane = planes.low[2]; plane < planes.high[2]; ++plane)
        for (int y = planes.low[1]; y < planes.high[1]; ++y)
            for (int x = planes.low[0]; x < planes.high[0]; ++x)
                samples.push_back(planes.At(x, y, plane));
    return samples;
}

// Whether an 8-bit map is made of 2 x 2 blocks of one value in every plane, counted from its low corner (even
// width and height): how a preview processed one level coarser than its output looks.
inline bool IsMadeOfTwoByTwoBlocks(const XPSPixelMap& map)
{
    const XRasterAccessor<3, unsigned char> samples = map.GetPlane8();
    for (int plane = samples.low[2]; plane < samples.high[2]; ++plane)
        for (int y = samples.low[1]; y < samples.high[1]; y += 2)
            for (int x = samples.low[0]; x < samples.high[0]; x += 2)
            {
                const unsigned char first = samples.At(x, y, plane);
                if (first != samples.At(x + 1, y, plane) || first != samples.At(x, y + 1, plane) ||
                    first != samples.At(x + 1, y + 1, plane))
                    return false;
            }
    return true;
}

// A preview at level 0 of a 400 x 300 grey region in a 420 x 320 image, processed by an algorithm that has
// already made a preview of the region with `earlier`, against the same preview by a fresh algorithm.
template <class Algorithm>
bool SecondPreviewEqualsAFreshOne(XBrindlemarParameters& earlier, XBrindlemarParameters& later)
{
    XHostCallFixture host(420, 320, 1, 1);
    host.Begin();
    const XMathRect region = {10, 10, 410, 310};
    XPSLockedPixelBuffer first(region, 1);
    XPSPixelMap firstMap = first.GetPixelMap();
    XPSLockedPixelBuffer second(region, 1);
    XPSPixelMap secondMap = second.GetPixelMap();

    Algorithm used;
    used.ProcessTile(firstMap, 0, earlier, true);
    used.ProcessTile(firstMap, 0, later, true);
    Algorithm fresh;
    fresh.ProcessTile(secondMap, 0, later, true);
    return Samples(firstMap) == Samples(secondMap);
}

#endif
