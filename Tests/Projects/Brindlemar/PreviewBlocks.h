#ifndef PREVIEWBLOCKS_H
#define PREVIEWBLOCKS_H

#include "XPSPixelMap.h"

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

#endif
