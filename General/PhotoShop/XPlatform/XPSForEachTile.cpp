/*
 * Runs the operation on each of the fx * fy interleaved sub-maps, with i varying fastest.
 */
#include "XPSForEachTile.h"

void ForEachTile(int fx, int fy, const XPSPixelMap& map, const XPSPixelMapOperation& operation)
{
    for (int j = 0; j < fy; ++j)
        for (int i = 0; i < fx; ++i)
            operation(map.GetSubMap(fx, fy, i, j));
}
