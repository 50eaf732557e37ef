#include "OTFTileSize.h"

#include <algorithm>
#include <cmath>

#include "XAssert.h"
#include "XOTFParameters.h"

namespace
{
const unsigned kSmallestTile = 128;
const unsigned kLargestTile = 1024;
const double kMarginPerExtent = 2.75;

// The tile edge for a margin: the smallest power of two >= trunc(m x 3.3333333), kept within 128 ... 1024.
unsigned TileSizeForMargin(std::int32_t margin)
{
    const double wanted = std::trunc(double(float(std::uint32_t(margin))) * double(3.3333333f));
    unsigned size = 1;
    while (size < wanted && size < kLargestTile)
        size *= 2;
    return std::min(std::max(size, kSmallestTile), kLargestTile);
}

// The core must stay above 10 % of the tile; a margin as large as the tile leaves none.
bool LeavesACore(unsigned size, std::int32_t margin)
{
    return double(std::int64_t(size) - margin) > 0.1 * double(size);
}
} // namespace

std::int32_t TruncateToInt32(double value)
{
    XASSERT(std::fabs(value) < 2147483648.0);
    return std::int32_t(value);
}

std::int32_t OTFMargin(const XOTFParameters& parameters)
{
    return TruncateToInt32(double(parameters.BlurExtent()) * kMarginPerExtent);
}

bool OTFTileCanHold(const XOTFParameters& parameters)
{
    const double margin = double(parameters.BlurExtent()) * kMarginPerExtent;
    // Written so that NaN cannot be held either.
    if (!(std::fabs(margin) < double(kLargestTile)))
        return false;
    const std::int32_t truncated = std::int32_t(margin);
    return LeavesACore(TileSizeForMargin(truncated), truncated);
}

unsigned OTFTileSize(const XOTFParameters& parameters)
{
    const std::int32_t margin = OTFMargin(parameters);
    const unsigned size = TileSizeForMargin(margin);
    XASSERT(LeavesACore(size, margin));
    return size;
}
