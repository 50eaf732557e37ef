#ifndef BOXAVERAGE_H
#define BOXAVERAGE_H

#include <cstdint>
#include <cstring>
#include <vector>

// The host's reduced-resolution samples: a reduced sample (x, y) is the average of the factor x
// factor block of full-resolution samples whose top-left corner is (x * factor, y * factor),
// rounded to the nearest integer (halves up). The factor is a power of two, so the division is a
// shift.
//
// BoxAverageRow fills one reduced row y, pixels x0 .. x0 + width - 1, each with `planes` samples
// of type Sample, writing pixel i at out + i * outColumnBytes. firstSample(fx, fy) gives the
// address of the first wanted sample of full-resolution pixel (fx, fy); the pixels of a
// full-resolution row follow each other pixelBytes apart, their samples side by side. The blocks
// must lie inside the image.
template <class Sample, class Sum, class FirstSample>
void BoxAverageRowWithSums(const FirstSample& firstSample, int pixelBytes, int planes, int x0, int y, int width,
                           int factor, uint8_t* out, int outColumnBytes, std::vector<Sum>& sums)
{
    sums.assign(size_t(width) * planes, 0);
    for (int dy = 0; dy < factor; ++dy)
    {
        const uint8_t* pixel = firstSample(x0 * factor, y * factor + dy);
        Sum* sum = sums.data();
        for (int x = 0; x < width; ++x, sum += planes)
            for (int dx = 0; dx < factor; ++dx, pixel += pixelBytes)
                for (int plane = 0; plane < planes; ++plane)
                {
                    Sample value;
                    std::memcpy(&value, pixel + plane * sizeof(Sample), sizeof value);
                    sum[plane] += value;
                }
    }
    int shift = 0;
    while ((1 << shift) < factor * factor)
        ++shift;
    const Sum half = Sum(factor * factor / 2);
    for (int x = 0; x < width; ++x, out += outColumnBytes)
        for (int plane = 0; plane < planes; ++plane)
        {
            const Sample value = Sample((sums[size_t(x) * planes + plane] + half) >> shift);
            std::memcpy(out + plane * sizeof(Sample), &value, sizeof value);
        }
}

// Sums of up to 256 x 256 16-bit samples fit 32 bits; larger blocks (levels below -8) sum in 64.
template <class Sample, class FirstSample>
void BoxAverageRow(const FirstSample& firstSample, int pixelBytes, int planes, int x0, int y, int width, int factor,
                   uint8_t* out, int outColumnBytes)
{
    if (factor <= 256)
    {
        std::vector<uint32_t> sums;
        BoxAverageRowWithSums<Sample>(firstSample, pixelBytes, planes, x0, y, width, factor, out, outColumnBytes, sums);
    }
    else
    {
        std::vector<uint64_t> sums;
        BoxAverageRowWithSums<Sample>(firstSample, pixelBytes, planes, x0, y, width, factor, out, outColumnBytes, sums);
    }
}

#endif
