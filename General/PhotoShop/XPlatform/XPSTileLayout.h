#ifndef XPSTILELAYOUT_H
#define XPSTILELAYOUT_H

#include "XMathRect.h"

// The grid of tiles that a product lays over its filter rectangle. Tile (i, j)
// reaches from (i * stepX + lowerX, j * stepY + lowerY) to
// (i * stepX + upperX, j * stepY + upperY), each upper coordinate raised to at
// least the lower one. Steps are at least 1.
struct XPSTileLayout
{
    int lowerX;
    int lowerY;
    int upperX;
    int upperY;
    int stepX;
    int stepY;

    XMathRect GetTile(int i, int j) const;

    // The index box {first i, first j, end i, end j} (ends exclusive) of the
    // tiles that meet r. An empty r meets no tile; the range never runs backwards.
    XMathRect ComputeTileRange(const XMathRect& r) const;
};

#endif
