/*
 * Compares two documents sample by sample over a rectangle and builds elliptical selection masks
 * for the filter tests; none of the functions keeps state.
 */
#include "DocumentComparison.h"

#include <algorithm>
#include <cstdlib>

XSampleDifference CompareDocuments(const HostDocument& a, const HostDocument& b, const PSRect& r)
{
    XSampleDifference difference;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            for (int z = 0; z < a.Planes(); ++z)
            {
                const int d = std::abs(int(a.Sample(x, y, z)) - int(b.Sample(x, y, z)));
                difference.largest = std::max(difference.largest, d);
                // The bool adds one for each differing sample, so three planes differing at one
                // pixel count three.
                difference.count += d != 0;
            }
    return difference;
}

PSRect WholeDocument(const HostDocument& document)
{
    return {0, 0, int16_t(document.Height()), int16_t(document.Width())};
}

std::vector<uint8_t> EllipticalSelection(int width, int height, double cx, double cy, double rx, double ry)
{
    std::vector<uint8_t> mask(std::size_t(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double u = (x - cx) / rx, v = (y - cy) / ry;
            // With cx 2 and rx 2, column 0 gives u of -1 and lies on the edge, so it is selected.
            mask[std::size_t(y) * width + x] = u * u + v * v <= 1.0 ? 255 : 0;
        }
    return mask;
}
