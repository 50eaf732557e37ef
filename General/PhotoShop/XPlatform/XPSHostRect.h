#ifndef XPSHOSTRECT_H
#define XPSHOSTRECT_H

#include "HostTypes.h"
#include "XMathRect.h"

// The host's 16-bit Rect {top, left, bottom, right} and the program's {x0, y0, x1, y1}
// name the same corners: x0 = left, y0 = top, x1 = right, y1 = bottom. Towards the
// host each coordinate is truncated to 16 bits.
XMathRect RectFromHostRect(const PSRect& host);
PSRect HostRectFromRect(const XMathRect& rectangle);

#endif
