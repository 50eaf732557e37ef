#ifndef XWRAPPEDTILERANGE_H
#define XWRAPPEDTILERANGE_H

#include "XMathRect.h"
#include "XMathVector.h"

// The indices (i, j) of the lattice positions (origin.x + i * step.x, origin.y + j * step.y) that lie inside r,
// as a half-open index rectangle; empty (high = low) when none does, never running backwards. Steps must be
// positive (an assertion).
XMathRect WrappedTileRange(const XMathRect& r, const XMathVector<2, int>& step, const XMathVector<2, int>& origin);

#endif
