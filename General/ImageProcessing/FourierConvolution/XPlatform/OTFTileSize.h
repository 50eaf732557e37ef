#ifndef OTFTILESIZE_H
#define OTFTILESIZE_H

#include <cstdint>

class XOTFParameters;

// A float or double converted to a 32-bit integer toward zero; the value must lie within the integer's range
// (a value that is not finite fails too), since the conversion is undefined outside it.
std::int32_t TruncateToInt32(double value);

// The blur's margin, both sides together: trunc(2.75 x BlurExtent).
std::int32_t OTFMargin(const XOTFParameters& parameters);

// Whether a tile can hold the blur: the margin leaves a core above 10 % of the largest tile (an extent of about
// 335 pixels at most). Never fails: an extent that is not finite, or beyond any tile, cannot be held.
bool OTFTileCanHold(const XOTFParameters& parameters);

// The FFT tile edge for the final run: the smallest power of two, between 128 and 1024, that leaves the blur's
// margin about 30 % of the tile. An extent that no tile can hold (OTFTileCanHold) fails an assertion.
unsigned OTFTileSize(const XOTFParameters& parameters);

#endif
