#include "XPSTileLayout.h"

#include <algorithm>

#include "XAssert.h"
#include "XIntegerDivision.h"

namespace
{
// One axis of a tile: from index * step + lower to index * step + upper, the
// end raised to at least the start.
void TileSpan(int index, int step, int lower, int upper, int& start, int& end)
{
    start = index * step + lower;
    end = std::max(index * step + upper, start);
}

// One axis of ComputeTileRange over [low, high): the first index whose tile
// reaches past low and the end after the last index whose tile starts before
// high. An empty interval meets no tile, wherever it lies.
void TileIndexRange(int low, int high, int step, int lower, int upper, int& first, int& end)
{
    first = CeilDivide(low - upper + 1, step);
    const int last = FloorDivide(high - 1 - lower, step);
    end = high > low ? std::max(last + 1, first) : first;
}
} // namespace

XMathRect XPSTileLayout::GetTile(int i, int j) const
{
    XMathRect tile;
    TileSpan(i, stepX, lowerX, upperX, tile.x0, tile.x1);
    TileSpan(j, stepY, lowerY, upperY, tile.y0, tile.y1);
    return tile;
}

XMathRect XPSTileLayout::ComputeTileRange(const XMathRect& r) const
{
    XASSERT(stepX >= 1 && stepY >= 1);
    XMathRect range;
    TileIndexRange(r.x0, r.x1, stepX, lowerX, upperX, range.x0, range.x1);
    TileIndexRange(r.y0, r.y1, stepY, lowerY, upperY, range.y0, range.y1);
    return range;
}
