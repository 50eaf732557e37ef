#ifndef XPSFOREACHTILE_H
#define XPSFOREACHTILE_H

#include "XPSPixelMap.h"

// Splits a map into its fx * fy interleaved phases: calls the operation with the
// sub-map of step (fx, fy) at origin (i, j) for 0 <= i < fx, 0 <= j < fy, i
// fastest. Pixel (u, v) of a phase is the map's pixel (u * fx + i, v * fy + j), so
// writing an image of the coarser grid into every phase replicates each of its
// pixels over an fx by fy block. fx, fy >= 1.
void ForEachTile(int fx, int fy, const XPSPixelMap& map, const XPSPixelMapOperation& operation);

#endif
