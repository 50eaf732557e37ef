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

Ipp32fc Scaled(Ipp32f re, Ipp32f im, float scale)
{
    const Ipp32fc value = {re * scale, im * scale};
    return value;
}

Ipp32fc Conjugate(Ipp32fc value)
{
    value.im = -value.im;
    return value;
}

// Column u (0 or width / 2) of the half spectrum, which the packed layout keeps in packed column c.
void PackEdgeColumn(const Ipp32fc* halfSpectrum, int halfWidth, int u, int height, Ipp32f* packed, int rowStep, int c)
{
    const int halfHeight = height / 2;
    PackedRow(packed, rowStep, 0)[c] = halfSpectrum[u].re;
    for (int v = 1; v < halfHeight; ++v)
    {
        const Ipp32fc value = halfSpectrum[v * halfWidth + u];
        PackedRow(packed, rowStep, 2 * v - 1)[c] = value.re;
        PackedRow(packed, rowStep, 2 * v)[c] = value.im;
    }
    PackedRow(packed, rowStep, height - 1)[c] = halfSpectrum[halfHeight * halfWidth + u].re;
}

void UnpackEdgeColumn(const Ipp32f* packed, int rowStep, int c, int height, float scale, int halfWidth, int u,
                      Ipp32fc* halfSpectrum)
{
    const int halfHeight = height / 2;
    halfSpectrum[u] = Scaled(PackedRow(packed, rowStep, 0)[c], 0.0f, scale);
    for (int v = 1; v < halfHeight; ++v)
    {
        const Ipp32fc value =
            Scaled(PackedRow(packed, rowStep, 2 * v - 1)[c], PackedRow(packed, rowStep, 2 * v)[c], scale);
        halfSpectrum[v * halfWidth + u] = value;
        halfSpectrum[(height - v) * halfWidth + u] = Conjugate(value);
    }
    halfSpectrum[halfHeight * halfWidth + u] = Scaled(PackedRow(packed, rowStep, height - 1)[c], 0.0f, scale);
}
} // namespace

void PackHalfSpectrum(const Ipp32fc* halfSpectrum, int width, int height, Ipp32f* packed, int rowStep)
{
    const int halfWidth = width / 2 + 1;
    // The interior coefficients u = 1 ... W/2 - 1 of a row are the same run of (re, im) floats in both layouts,
    // one float further left in the packed one.
    const size_t interiorBytes = sizeof(Ipp32f) * (width - 2);
    for (int v = 0; v < height; ++v)
        std::memcpy(PackedRow(packed, rowStep, v) + 1, &halfSpectrum[v * halfWidth + 1].re, interiorBytes);
    PackEdgeColumn(halfSpectrum, halfWidth, 0, height, packed, rowStep, 0);
    PackEdgeColumn(halfSpectrum, halfWidth, width / 2, height, packed, rowStep, width - 1);
}

void UnpackHalfSpectrum(const Ipp32f* packed, int rowStep, int width, int height, float scale, Ipp32fc* halfSpectrum)
{
    const int halfWidth = width / 2 + 1;
    for (int v = 0; v < height; ++v)
    {
        const Ipp32f* from = PackedRow(packed, rowStep, v) + 1;
        Ipp32f* to = &halfSpectrum[v * halfWidth + 1].re;
        for (int i = 0; i < width - 2; ++i)
            to[i] = from[i] * scale;
    }
    UnpackEdgeColumn(packed, rowStep, 0, height, scale, halfWidth, 0, halfSpectrum);
    UnpackEdgeColumn(packed, rowStep, width - 1, height, scale, halfWidth, width / 2, halfSpectrum);
}
