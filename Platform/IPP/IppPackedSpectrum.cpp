#include "IppPackedSpectrum.h"

#include <cstring>

namespace
{
const Ipp32f* PackedRow(const Ipp32f* packed, int rowStep, int row)
{
    return reinterpret_cast<const Ipp32f*>(reinterpret_cast<const Ipp8u*>(packed) + row * rowStep);
}

Ipp32f* PackedRow(Ipp32f* packed, int rowStep, int row)
{
    return reinterpret_cast<Ipp32f*>(reinterpret_cast<Ipp8u*>(packed) + row * rowStep);
}

// The packed row r of an edge column (u = 0 or W/2) holds: row 0, the real F(u, 0); row H - 1, the real F(u, H/2);
// rows 2v - 1 and 2v, the real and imaginary part of F(u, v). Each packed row is converted with its own edge values
// while it is in cache.
struct EdgeSlot
{
    int v;         // the coefficient's vertical frequency
    bool imagPart; // the row holds its imaginary part
    bool realOnly; // F(u, 0) and F(u, H/2) are real
};

EdgeSlot EdgeSlotOfRow(int row, int height)
{
    if (row == 0)
        return {0, false, true};
    if (row == height - 1)
        return {height / 2, false, true};
    return {(row + 1) / 2, row % 2 == 0, false};
}

float EdgeValue(const Ipp32fc* halfSpectrum, int halfWidth, int u, const EdgeSlot& slot)
{
    const Ipp32fc& value = halfSpectrum[slot.v * halfWidth + u];
    return slot.imagPart ? value.im : value.re;
}

// Stores one packed edge value into the half spectrum: a real-only coefficient gets a zero imaginary part; the
// pair of F(u, v) is mirrored into row H - v as its conjugate.
void StoreEdgeValue(float value, const EdgeSlot& slot, int height, int halfWidth, int u, Ipp32fc* halfSpectrum)
{
    Ipp32fc& coefficient = halfSpectrum[slot.v * halfWidth + u];
    if (slot.realOnly)
    {
        coefficient.re = value;
        coefficient.im = 0.0f;
        return;
    }
    Ipp32fc& mirror = halfSpectrum[(height - slot.v) * halfWidth + u];
    if (slot.imagPart)
    {
        coefficient.im = value;
        mirror.im = -value;
    }
    else
    {
        coefficient.re = value;
        mirror.re = value;
    }
}
} // namespace

void PackHalfSpectrum(const Ipp32fc* halfSpectrum, int width, int height, Ipp32f* packed, int rowStep)
{
    const int halfWidth = width / 2 + 1;
    // The interior coefficients u = 1 ... W/2 - 1 of a row are the same run of (re, im) floats in both layouts,
    // one float further left in the packed one.
    const size_t interiorBytes = sizeof(Ipp32f) * (width - 2);
    for (int v = 0; v < height; ++v)
    {
        Ipp32f* row = PackedRow(packed, rowStep, v);
        std::memcpy(row + 1, &halfSpectrum[v * halfWidth + 1].re, interiorBytes);
        const EdgeSlot slot = EdgeSlotOfRow(v, height);
        row[0] = EdgeValue(halfSpectrum, halfWidth, 0, slot);
        row[width - 1] = EdgeValue(halfSpectrum, halfWidth, width / 2, slot);
    }
}

void UnpackHalfSpectrum(const Ipp32f* packed, int rowStep, int width, int height, float scale, Ipp32fc* halfSpectrum)
{
    const int halfWidth = width / 2 + 1;
    for (int v = 0; v < height; ++v)
    {
        const Ipp32f* from = PackedRow(packed, rowStep, v);
        Ipp32f* to = &halfSpectrum[v * halfWidth + 1].re;
        // A scale of 1 changes no value: the row is copied as it is.
        if (scale == 1.0f)
            std::memcpy(to, from + 1, sizeof(Ipp32f) * (width - 2));
        else
            for (int i = 0; i < width - 2; ++i)
                to[i] = from[i + 1] * scale;
        const EdgeSlot slot = EdgeSlotOfRow(v, height);
        StoreEdgeValue(from[0] * scale, slot, height, halfWidth, 0, halfSpectrum);
        StoreEdgeValue(from[width - 1] * scale, slot, height, halfWidth, width / 2, halfSpectrum);
    }
}
