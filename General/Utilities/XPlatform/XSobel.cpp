#include "XSobel.h"

#include "XAssert.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace
{
bool Contains(const XRasterAccessor<2, float>& view, const XMathRect& r)
{
    return view.low[0] <= r.x0 && view.low[1] <= r.y0 && view.high[0] >= r.x1 && view.high[1] >= r.y1;
}

// The means of n consecutive samples along axis 0, for every line of the view at once: the sums of all lines
// advance together, one position along the axis at a time. Each line still sees its own additions in the order
// it would alone, but the sums no longer wait for each other, and where the lines lie side by side in memory
// (across == 1) the loop over them runs in the vector registers. The newest sample is read before any write can
// reach it, the oldest before it is overwritten.
template <class Across>
void RunningAverageOfLines(float* first, std::ptrdiff_t along, Across across, int count, int lines, unsigned n)
{
    const float reciprocal = float(1.0 / double(n));
    std::vector<double> sums(std::size_t(lines), 0.0);
    for (unsigned k = 0; k + 1 < n; ++k)
        for (int j = 0; j < lines; ++j)
            sums[j] += first[k * along + j * across];
    for (int i = 0; i + int(n) <= count; ++i)
    {
        const float* newest = first + (i + std::ptrdiff_t(n) - 1) * along;
        float* oldest = first + i * along;
        for (int j = 0; j < lines; ++j)
        {
            sums[j] += newest[j * across];
            const float old = oldest[j * across];
            oldest[j * across] = float(sums[j]) * reciprocal;
            sums[j] -= old;
        }
    }
}
// The gradient magnitudes of one row of `count` pixels. A row whose samples are contiguous (unit steps known at
// compile time) runs in the vector registers.
template <class Right, class Step>
void GradientMagnitudeOfRow(const float* f, Right right, std::ptrdiff_t down, float* out, Step step, int count)
{
    for (int x = 0; x < count; ++x, f += right)
    {
        const double gx = double(f[right - down]) + 2.0 * f[right] + f[right + down] - f[-right - down] -
                          2.0 * f[-right] - f[-right + down];
        const double gy = double(f[-right + down]) + 2.0 * f[down] + f[right + down] - f[-right - down] -
                          2.0 * f[-down] - f[right - down];
        out[x * step] = float(std::sqrt(gx * gx + gy * gy));
    }
}
} // namespace

void XSobel::GradientMagnitude(const XMathRect& region, const XRasterAccessor<2, float>& source,
                               const XRasterAccessor<2, float>& destination)
{
    const XMathRect grown = {region.x0 - 1, region.y0 - 1, region.x1 + 1, region.y1 + 1};
    XASSERT(Contains(source, grown));
    const std::ptrdiff_t right = source.step[0], down = source.step[1];
    const int width = region.x1 - region.x0;
    const std::integral_constant<int, 1> unit;
    for (int y = region.y0; y < region.y1; ++y)
    {
        const float* from = &source.At(region.x0, y);
        float* to = &destination.At(region.x0, y);
        if (right == 1 && destination.step[0] == 1)
            GradientMagnitudeOfRow(from, unit, down, to, unit, width);
        else
            GradientMagnitudeOfRow(from, right, down, to, destination.step[0], width);
    }
}

XRasterAccessor<2, float> XSobel::RunningAverage(XRasterAccessor<2, float> view, unsigned n)
{
    XASSERT(n % 2 == 1);
    const int half = int((n - 1) / 2);
    const int width = view.Extent(0);
    const int rows = view.Extent(1);
    if (width >= int(n) && rows > 0)
    {
        float* first = &view.At(view.low[0], view.low[1]);
        if (view.step[1] == 1)
            RunningAverageOfLines(first, view.step[0], std::integral_constant<int, 1>(), width, rows, n);
        else
            RunningAverageOfLines(first, view.step[0], view.step[1], width, rows, n);
    }
    XRasterAccessor<2, float> means = view;
    means.data = view.data - std::ptrdiff_t(half) * view.step[0];
    means.low[0] = view.low[0] + half;
    means.high[0] = std::max(view.low[0] + half, view.high[0] - half);
    return means;
}
