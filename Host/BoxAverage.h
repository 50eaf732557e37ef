#ifndef BOXAVERAGE_H
#define BOXAVERAGE_H

#include <cstdint>

// The host's reduced-resolution sample: the average of the factor x factor block of
// full-resolution values whose top-left corner is (x * factor, y * factor), rounded to the nearest
// integer (halves up). fullResolutionValue(x, y) gives one full-resolution value; the block must
// lie inside the image.
template <class ValueAt>
uint16_t BoxAverage(const ValueAt& fullResolutionValue, int x, int y, int factor)
{
    if (factor == 1)
        return fullResolutionValue(x, y);
    uint64_t sum = 0;
    for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx)
            sum += fullResolutionValue(x * factor + dx, y * factor + dy);
    const uint64_t count = uint64_t(factor) * factor;
    return uint16_t((sum + count / 2) / count);
}

#endif
