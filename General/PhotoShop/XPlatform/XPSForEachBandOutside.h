#ifndef XPSFOREACHBANDOUTSIDE_H
#define XPSFOREACHBANDOUTSIDE_H

#include "XMathRect.h"
#include "XPSPixelMap.h"

// Applies the operation to the parts of the map outside the inner rectangle.
// When the inner rectangle, clipped to the map, has no area, the operation runs
// once on the whole map; otherwise four times, on the map clipped to the bands
// above, below, left of and right of it, in that order (a band of no area is
// still passed).
void ForEachBandOutside(const XPSPixelMapOperation& operation, const XPSPixelMap& map, const XMathRect& inner);

#endif
