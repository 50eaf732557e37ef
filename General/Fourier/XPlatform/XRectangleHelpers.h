#ifndef XRECTANGLEHELPERS_H
#define XRECTANGLEHELPERS_H

#include "XMathRect.h"
#include "XRasterAccessor.h"

// The smallest rectangle of a grid fx and fy times coarser that covers r: low corner floor(r.low / f), high
// corner ceil(r.high / f), exact for negative coordinates too.
XMathRect ScaleRectDownOutward(const XMathRect& r, int fx, int fy);

// The same view with its pointer moved to the low corner of its rectangle and the rectangle moved to (0, 0),
// keeping width and height (a negative extent becomes 0).
XRasterAccessor<2, float> RasterOriginView(const XRasterAccessor<2, float>& view);

#endif
