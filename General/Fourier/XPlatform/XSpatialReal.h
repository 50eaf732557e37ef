#ifndef XSPATIALREAL_H
#define XSPATIALREAL_H

#include "XFourierTypeBufferLock.h"
#include "XFourierTypes.h"

namespace XFFT
{
// A view of width x height real samples, row-major, passed by value. The engine addresses it periodically: any
// integer (x, y), also negative or beyond the size, names element ((H - 1) AND y) * W + ((W - 1) AND x), so the
// plane repeats with period W across and H down (W and H are powers of two).
template <>
struct XSpatialReal<2>
{
    int width;
    int height;
    float* data;

    float& At(int x, int y) const { return data[((height - 1) & y) * width + ((width - 1) & x)]; }
};

// The view of a locked spatial buffer.
inline XSpatialReal<2> MakeSpatialView(const XFourierTypeBufferLock<XSpatialReal<2>>& locked)
{
    const XSpatialReal<2> view = {locked.GetBuffer().GetWidth(), locked.GetBuffer().GetHeight(), locked.GetData()};
    return view;
}
} // namespace XFFT

#endif
