#ifndef PIXELMAPDRAWING_H
#define PIXELMAPDRAWING_H

#include "HostPixelMap.h"

// The host's displayPixels: draws the source rectangle of an 8-bit grey or RGB pixel map into a
// device context (platformContext, an HDC) with its top-left corner at (dstCol, dstRow).
// kPSParamErr for a null argument, another image mode or a rectangle outside the map's bounds;
// a null device context draws nothing.
PSOSErr DrawPixelMap(const PSPixelMap* map, const PSVRect* source, int32_t dstRow, int32_t dstCol,
                     void* platformContext);

#endif
