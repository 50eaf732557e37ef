#include "WIntelFourierPackingRoutines.h"

#include "XAssert.h"

void WIntelFourierPackingRoutines::Convert(const float* source, float* destination, int rows, int columns)
{
    // The layout pairs rows and columns; an empty plane has no corner coefficients to write.
    XASSERT(rows >= 2 && columns >= 2 && rows % 2 == 0 && columns % 2 == 0);
    const int w = columns, h = rows;
    // Interior columns: coefficient u of row r occupies the pair 2u - 1, 2u.
    for (int r = 0; r < h; ++r)
        for (int u = 1; u < w / 2; ++u)
            destination[r * w + 2 * u - 1] = destination[r * w + 2 * u] = source[r * w + u];
    // Columns 0 and W - 1 hold frequencies 0 and W/2 down the rows, pairing rows 2k - 1 and 2k.
    for (int k = 1; k < h / 2; ++k)
    {
        destination[(2 * k - 1) * w] = destination[2 * k * w] = source[k * w];
        destination[(2 * k - 1) * w + w - 1] = destination[2 * k * w + w - 1] = source[k * w + w / 2];
    }
    // The four coefficients that are real by symmetry.
    destination[0] = source[0];
    destination[w - 1] = source[w / 2];
    destination[(h - 1) * w] = source[(h / 2) * w];
    destination[h * w - 1] = source[(h / 2) * w + w / 2];
}

void ConvertIntelPackingIfNeeded(long packingKind, const float* source, float* destination, int width, int height)
{
    if (packingKind == 2 || packingKind == 3)
        WIntelFourierPackingRoutines::Convert(source, destination, height, width);
}
