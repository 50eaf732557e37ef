#include "XFrequencyHermetian.h"

#include "XAssert.h"
#include "XPowerOfTwo.h"

namespace XFFT
{
XFrequencyHermitian<2>::XFrequencyHermitian(int width, int height, float* data)
    : width(width), height(height), data(data)
{
    XASSERT(IsPowerOfTwoPair(width, height) == 3);
    // A size of 1 passes the bit test but has no pairs to pack, and its half size of 0 would divide by zero.
    XASSERT(width >= 2 && height >= 2);
}

PackedSlot XFrequencyHermitian<2>::PackedIndex(int width, int height, int u, int v)
{
    const int columnMask = width / 2 - 1, rowMask = height / 2 - 1;
    if ((u & columnMask) != 0)
    {
        // An interior column: the pair of (u, v), or for negative u the conjugate pair of (-u, -v).
        if (u >= 1)
            return PackedSlot{((height - 1) & v) * width + 2 * u - 1, 1, false};
        return PackedSlot{((height - 1) & -v) * width - 2 * u - 1, 1, true};
    }
    // Column 0 or the Nyquist column +-W/2, which is stored last.
    const int column = u == 0 ? 0 : width - 1;
    if ((v & rowMask) != 0)
    {
        if (v >= 1)
            return PackedSlot{(2 * v - 1) * width + column, width, false};
        return PackedSlot{(-2 * v - 1) * width + column, width, true};
    }
    if (v != 0)
        return PackedSlot{(height - 1) * width + column, 0, false};
    return PackedSlot{column, 0, false};
}

int XFrequencyHermitian<2>::IsPowerOfTwoPair(int width, int height)
{
    return (HasAtMostOneBit(width) ? 1 : 0) | (HasAtMostOneBit(height) ? 2 : 0);
}

XFrequencyHermitian<2> MakeHermitianView(const XFourierTypeBufferLock<XFrequencyHermitian<2>>& locked)
{
    return XFrequencyHermitian<2>(locked.GetBuffer().GetWidth(), locked.GetBuffer().GetHeight(), locked.GetData());
}

void CheckWithinFrequencyPlane(const XFrequencyHermitian<2>& plane, const XMathRect& frequencies)
{
    const XMathRect whole = WholeFrequencyPlane(plane);
    XASSERT(frequencies.x0 >= whole.x0 && frequencies.y0 >= whole.y0 && frequencies.x1 <= whole.x1 &&
            frequencies.y1 <= whole.y1);
}

XMathRect WholeFrequencyPlane(const XFrequencyHermitian<2>& plane)
{
    return XMathRect{-plane.width / 2, -plane.height / 2, plane.width / 2, plane.height / 2};
}
} // namespace XFFT
