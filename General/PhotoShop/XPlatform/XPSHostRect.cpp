/*
 * Converts rectangles between the host's 16-bit field order and the program's corner order.
 */
#include "XPSHostRect.h"

XMathRect RectFromHostRect(const PSRect& host)
{
    const XMathRect rectangle = {host.left, host.top, host.right, host.bottom};
    return rectangle;
}

PSRect HostRectFromRect(const XMathRect& rectangle)
{
    // The brace order follows the host struct: top, left, bottom, right.
    const PSRect host = {static_cast<int16_t>(rectangle.y0), static_cast<int16_t>(rectangle.x0),
                         static_cast<int16_t>(rectangle.y1), static_cast<int16_t>(rectangle.x1)};
    return host;
}
