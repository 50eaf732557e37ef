#ifndef XFREQUENCYHERMETIAN_H
#define XFREQUENCYHERMETIAN_H

#include "XFourierTypeBufferLock.h"
#include "XFourierTypes.h"
#include "XMathRect.h"
#include "XSweepRing.h"

#include <algorithm>

namespace XFFT
{
// The packed half spectrum of a real W x H image (W x H floats, W and H powers of two, at least 2). F(u, v) is the
// coefficient of horizontal frequency u and vertical frequency v, F(-u, -v) its conjugate, indices periodic.
// Row 0 / H - 1 and column 0 / W - 1 hold the four real coefficients F(0,0), F(W/2,0), F(0,H/2), F(W/2,H/2);
// columns 0 and W - 1 hold F(0, v) and F(W/2, v) for v = 1 ... H/2 - 1 in rows 2v - 1 (real) and 2v (imaginary);
// every row v holds F(u, v) for u = 1 ... W/2 - 1 in columns 2u - 1 (real) and 2u (imaginary).
template <>
struct XFrequencyHermitian<2>
{
    // Where a coefficient lives: its real part at realIndex, its imaginary part imagOffset further (0: stored
    // real only), and whether the stored pair is the conjugate of the coefficient asked for.
    struct PackedSlot
    {
        int realIndex;
        int imagOffset;
        bool conjugate;
    };

    // Fails an assertion unless both sizes are powers of two of at least 2 (the layout pairs rows and columns).
    XFrequencyHermitian(int width, int height, float* data);

    // The slot of F(u, v) for u in [-W/2, W/2] and v in [-H/2, H/2].
    static PackedSlot PackedIndex(int width, int height, int u, int v);

    // Bit 0: the width has at most one bit set; bit 1: the height has.
    static int IsPowerOfTwoPair(int width, int height);

    PackedSlot Slot(int u, int v) const { return PackedIndex(width, height, u, v); }

    int width;
    int height;
    float* data;
};

typedef XFrequencyHermitian<2>::PackedSlot PackedSlot;

// The view of a locked Hermitian buffer.
XFrequencyHermitian<2> MakeHermitianView(const XFourierTypeBufferLock<XFrequencyHermitian<2>>& locked);

// Fails an assertion unless the rectangle of signed frequencies lies within [-W/2, W/2) x [-H/2, H/2).
void CheckWithinFrequencyPlane(const XFrequencyHermitian<2>& plane, const XMathRect& frequencies);

// Visits every frequency of the rectangle that the packed layout stores exactly once: the self-conjugate columns
// u = -W/2 and u = 0 point by point, then the interior columns u = 1 ... W/2 - 1 through the ring sweep. Over the
// whole plane [-W/2, W/2) x [-H/2, H/2) this reaches every stored coefficient once, none of them through a
// conjugate slot. The functor provides Visit(u, v) and VisitRow(u0, u1, v) (1 <= u0 < u1 <= W/2).
template <class Functor>
void SweepFrequencyPlane(const XFrequencyHermitian<2>& plane, Functor& functor, const XMathRect& frequencies)
{
    CheckWithinFrequencyPlane(plane, frequencies);
    const int halfW = plane.width / 2, halfH = plane.height / 2;
    const XMathRect selfConjugatePieces[] = {
        {-halfW, -halfH, -halfW + 1, -halfH + 1},
        {-halfW, 0, -halfW + 1, halfH},
        {0, -halfH, 1, -halfH + 1},
        {0, 0, 1, halfH},
    };
    for (const XMathRect& piece : selfConjugatePieces)
        VisitPoints(functor, IntersectRect(piece, frequencies));
    const XMathRect interior = {std::max(frequencies.x0, 1), std::max(frequencies.y0, -halfH),
                                std::min(frequencies.x1, halfW), std::min(frequencies.y1, halfH)};
    if (!interior.IsEmpty())
        SweepRingRect(functor, interior, std::min(halfW, 65536));
}

// The whole plane of a Hermitian view: [-W/2, W/2) x [-H/2, H/2).
XMathRect WholeFrequencyPlane(const XFrequencyHermitian<2>& plane);
} // namespace XFFT

#endif
