#include "XSobel.h"

#include "XAssert.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace
{
bool Contains(const XRasterAccessor<2, float>& view, const XMathRect& r)
{
    return view.low[0] <= r.x0 && view.low[1] <= r.y0 && view.high[0] >= r.x1 && view.high[1] >= r.y1;
}

// The mean of n consecutive samples along one row of `count` samples, from `row` with `step` between samples.
void RunningAverageOfRow(float* row, std::ptrdiff_t step, int count, unsigned n)
{
    const float reciprocal = float(1.0 / double(n));
    double sum = 0.0;
    for (unsigned k = 0; k + 1 < n; ++k)
        sum += row[k * step];
    for (int i = 0; i + int(n) <= count; ++i)
    {
        // The newest sample is read before any write can reach it, the oldest before it is overwritten.
        sum += row[(i + std::ptrdiff_t(n) - 1) * step];
        const float oldest = row[i * step];
        row[i * step] = float(sum) * reciprocal;
        sum -= oldest;
    }
}
} // namespace

void XSobel::GradientMagnitude(const XMathRect& region, const XRasterAccessor<2, float>& source,
                               const XRasterAccessor<2, float>& destination)
{
    const XMathRect grown = {region.x0 - 1, region.y0 - 1, region.x1 + 1, region.y1 + 1};
    XASSERT(Contains(source, grown));
    const std::ptrdiff_t right = source.step[0], down = source.step[1];
    for (int y = region.y0; y < region.y1; ++y)
        for (int x = region.x0; x < region.x1; ++x)
        {
            const float* f = &source.At(x, y);
            const double gx = double(f[right - down]) + 2.0 * f[right] + f[right + down] - f[-right - down] -
                              2.0 * f[-right] - f[-right + down];
            const double gy = double(f[-right + down]) + 2.0 * f[down] + f[right + down] - f[-right - down] -
                              2.0 * f[-down] - f[right - down];
            destination.At(x, y) = float(std::sqrt(gx * gx + gy * gy));
        }
}

XRasterAccessor<2, float> XSobel::RunningAverage(XRasterAccessor<2, float> view, unsigned n)
{
    XASSERT(n % 2 == 1);
    const int half = int((n - 1) / 2);
    const int width = view.Extent(0);
    if (width >= int(n))
        for (int y = view.low[1]; y < view.high[1]; ++y)
            RunningAverageOfRow(&view.At(view.low[0], y), view.step[0], width, n);
    XRasterAccessor<2, float> means = view;
    means.data = view.data - std::ptrdiff_t(half) * view.step[0];
    means.low[0] = view.low[0] + half;
    means.high[0] = std::max(view.low[0] + half, view.high[0] - half);
    return means;
}
