/*
 * Tests XSobel's gradient magnitude and running average on float rasters that the tests own.
 * Raster gives each pixel (x, y) a place in a vector and fills any pixel not set by f with -1.
 * After a call, every pixel still at -1 is one the code under test did not write. View wraps the
 * vector in a 2-D accessor. TransposedView swaps the axes so that one running-average call can
 * work along y. The results are compared with closed-form ramps and with scipy tables, and only
 * where the region or view allows a result.
 */
#include "XAssertionFailedException.h"
#include "XSobel.h"

#include "LocatedFailure.h"
#include "SobelTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
// A float raster of its own over [x0, x0 + width) x [y0, y0 + height), filled by f(x, y).
struct Raster
{
    // The -1 fill is the marker that later checks use to prove a pixel was left untouched.
    Raster(int x0, int y0, int width, int height, const std::function<float(int, int)>& f = nullptr)
        : samples(width * height, -1.0f), x0(x0), y0(y0), width(width), height(height)
    {
        if (f)
            for (int y = y0; y < y0 + height; ++y)
                for (int x = x0; x < x0 + width; ++x)
                    At(x, y) = f(x, y);
    }
    XRasterAccessor<2, float> View()
    {
        // The data pointer is moved back by x0 + y0 x width, so that data + x + y x width lands on
        // samples[(y - y0) x width + (x - x0)]. For example, with x0 = -4, y0 = 10 and width 9,
        // pixel (-4, 10) maps to samples[0].
        return XRasterAccessor<2, float>{
            samples.data() - x0 - std::ptrdiff_t(y0) * width, {1, width}, {x0, y0}, {x0 + width, y0 + height}};
    }
    // The same samples with x and y exchanged.
    XRasterAccessor<2, float> TransposedView()
    {
        const XRasterAccessor<2, float> view = View();
        // Swapping the steps and the bounds makes axis 0 walk down a column, so RunningAverage
        // averages along y.
        return XRasterAccessor<2, float>{view.data, {width, 1}, {y0, x0}, {y0 + height, x0 + width}};
    }
    float& At(int x, int y) { return samples[(y - y0) * width + (x - x0)]; }
    std::vector<float> samples;
    int x0, y0, width, height;
};

Raster TableImage()
{
    // The table row is y + 2 and the table column is x - 3, so table cell (0, 0) sits at pixel (3,
    // -2).
    return Raster(3, -2, kSobelWidth, kSobelHeight, [](int x, int y) { return kSobelImage[y + 2][x - 3]; });
}

struct RampCase
{
    const char* name;
    std::function<float(int, int)> f;
    double magnitude;
};

class SobelRamps : public testing::TestWithParam<RampCase>
{
};
} // namespace

// The kernel is not normalised: a ramp of slope 1 along x or y gives 8, along both 8 sqrt(2); a constant gives 0.
TEST_P(SobelRamps, GiveTheUnnormalisedMagnitude)
{
    // The source covers x from -4 to 4 and y from 10 to 16. The region [-3, 4) x [11, 16) leaves
    // exactly one source pixel around it on every side.
    Raster source(-4, 10, 9, 7, GetParam().f);
    Raster destination(-4, 10, 9, 7);
    const XMathRect region = {-3, 11, 4, 16};
    XSobel::GradientMagnitude(region, source.View(), destination.View());
    for (int y = 10; y < 17; ++y)
        for (int x = -4; x < 5; ++x)
        {
            // Pixels outside the region must keep the -1 fill.
            const bool inside = x >= region.x0 && x < region.x1 && y >= region.y0 && y < region.y1;
            EXPECT_FLOAT_EQ(inside ? float(GetParam().magnitude) : -1.0f, destination.At(x, y)) << x << ", " << y;
        }
}

// For a slope-1 ramp the derivative is the smoothing sum 1 + 2 + 1 = 4 times the difference 1 -
// (-1) = 2, which gives 8. The diagonal has 8 along each axis, so sqrt(64 + 64) = 8 sqrt(2).
INSTANTIATE_TEST_SUITE_P(Images, SobelRamps,
                         testing::Values(RampCase{"Constant", [](int, int) { return 0.7f; }, 0.0},
                                         RampCase{"AlongX", [](int x, int) { return float(x); }, 8.0},
                                         RampCase{"AlongY", [](int, int y) { return float(y); }, 8.0},
                                         RampCase{"Diagonal", [](int x, int y) { return float(x + y); },
                                                  8.0 * std::sqrt(2.0)}),
                         [](const testing::TestParamInfo<RampCase>& info) { return std::string(info.param.name); });

// The magnitude of scipy.ndimage's Sobel derivatives along both axes, over the interior of the table image.
TEST(SobelGradient, AgreesWithScipyOnTheInterior)
{
    Raster source = TableImage();
    Raster destination(3, -2, kSobelWidth, kSobelHeight);
    // The region skips the table's outer ring. Pixel x runs from 4 to width + 1, which is table
    // columns 1 to width - 2. Pixel y runs from -1 to height - 4, which is table rows 1 to height
    // - 2.
    XSobel::GradientMagnitude(XMathRect{4, -1, 2 + kSobelWidth, -3 + kSobelHeight}, source.View(), destination.View());
    for (int y = 1; y < kSobelHeight - 1; ++y)
        for (int x = 1; x < kSobelWidth - 1; ++x)
            EXPECT_NEAR(kSobelMagnitude[y][x], destination.At(x + 3, y - 2), 1e-6) << x << ", " << y;
}

// The source must reach one pixel beyond the region on every side.
TEST(SobelGradient, SourceWithoutABorderFailsAnAssertion)
{
    Raster source(0, 0, 8, 8, [](int x, int) { return float(x); });
    Raster destination(0, 0, 8, 8);
    // Each of the first four regions touches one edge of the 8 x 8 source: left, top, right, then
    // bottom. The last region covers the whole source.
    for (const XMathRect& region : {XMathRect{0, 1, 7, 7}, XMathRect{1, 0, 7, 7}, XMathRect{1, 1, 8, 7},
                                    XMathRect{1, 1, 7, 8}, XMathRect{0, 0, 8, 8}})
        EXPECT_ASSERTION_IN(XSobel::GradientMagnitude(region, source.View(), destination.View()), "XSobel.cpp");
    // The assertion fires before any pixel is written.
    EXPECT_EQ(std::vector<float>(64, -1.0f), destination.samples);
}

TEST(SobelGradient, EmptyRegionWritesNothing)
{
    Raster source(0, 0, 8, 8, [](int x, int) { return float(x); });
    Raster destination(0, 0, 8, 8);
    // x0 equals x1, so the region has no columns.
    XSobel::GradientMagnitude(XMathRect{3, 3, 3, 6}, source.View(), destination.View());
    EXPECT_EQ(std::vector<float>(64, -1.0f), destination.samples);
}

// [1, 2, 3, 4, 5] with n = 3 becomes [2, 3, 4, 4, 5] in memory; the returned view is [1, 4) reading 2, 3, 4.
TEST(RunningAverage, DocumentedRow)
{
    Raster row(0, 0, 5, 1, [](int x, int) { return float(x + 1); });
    const XRasterAccessor<2, float> means = XSobel::RunningAverage(row.View(), 3);
    EXPECT_EQ((std::vector<float>{2, 3, 4, 4, 5}), row.samples);
    EXPECT_EQ(1, means.low[0]);
    EXPECT_EQ(4, means.high[0]);
    EXPECT_EQ(0, means.low[1]);
    EXPECT_EQ(1, means.high[1]);
    // Index 1 reads samples[0], which holds 2. The returned view is shifted by half the width, so
    // the means packed from the row's start line up with the centres they belong to.
    EXPECT_EQ(2.0f, means.At(1, 0));
    EXPECT_EQ(3.0f, means.At(2, 0));
    EXPECT_EQ(4.0f, means.At(3, 0));
}

// scipy.ndimage's centred running means of widths 3 and 5 along x, and along y through the transposed view.
TEST(RunningAverage, AgreesWithScipyAlongBothAxes)
{
    typedef const double(*Table)[kSobelWidth];
    const Table alongXTables[] = {kRunningMeanX3, kRunningMeanX5}, alongYTables[] = {kRunningMeanY3, kRunningMeanY5};
    for (const unsigned n : {3u, 5u})
    {
        // The means exist only from low + half to high - half along the averaged axis. For the
        // table at n = 5 that is x in [5, 1 + width).
        const int half = int(n / 2);
        Raster alongX = TableImage();
        const XRasterAccessor<2, float> meansX = XSobel::RunningAverage(alongX.View(), n);
        EXPECT_EQ(3 + half, meansX.low[0]);
        EXPECT_EQ(3 + kSobelWidth - half, meansX.high[0]);
        for (int y = 0; y < kSobelHeight; ++y)
            for (int x = half; x < kSobelWidth - half; ++x)
                EXPECT_NEAR(alongXTables[n / 2 - 1][y][x], meansX.At(x + 3, y - 2), 1e-6)
                    << n << ": " << x << ", " << y;

        Raster alongY = TableImage();
        // In the transposed view, axis 0 is y, so its bounds start at the table's y0 of -2.
        const XRasterAccessor<2, float> meansY = XSobel::RunningAverage(alongY.TransposedView(), n);
        EXPECT_EQ(-2 + half, meansY.low[0]);
        EXPECT_EQ(-2 + kSobelHeight - half, meansY.high[0]);
        for (int y = half; y < kSobelHeight - half; ++y)
            for (int x = 0; x < kSobelWidth; ++x)
                EXPECT_NEAR(alongYTables[n / 2 - 1][y][x], meansY.At(y - 2, x + 3), 1e-6)
                    << n << ": " << x << ", " << y;
    }
}

TEST(RunningAverage, WidthOneChangesNothingAndEvenWidthsFail)
{
    Raster row(2, 0, 5, 2, [](int x, int y) { return float(x * 10 + y); });
    const std::vector<float> before = row.samples;
    // Width 1 gives back the same data with the full bounds [2, 7) and writes nothing.
    const XRasterAccessor<2, float> same = XSobel::RunningAverage(row.View(), 1);
    EXPECT_EQ(before, row.samples);
    EXPECT_EQ(row.View().data, same.data);
    EXPECT_EQ(2, same.low[0]);
    EXPECT_EQ(7, same.high[0]);
    // Widths 0, 2 and 4 all fail the assertion, and the row is left as it was.
    for (const unsigned even : {0u, 2u, 4u})
        EXPECT_ASSERTION_IN(XSobel::RunningAverage(row.View(), even), "XSobel.cpp");
    EXPECT_EQ(before, row.samples);
}

TEST(RunningAverage, ViewNarrowerThanTheWidthChangesNothing)
{
    Raster row(0, 0, 4, 3, [](int x, int y) { return float(x + y); });
    const std::vector<float> before = row.samples;
    // Width 5 on a view 4 wide gives low = 0 + 2 and high = 4 - 2, an empty range, so no sample
    // changes.
    const XRasterAccessor<2, float> means = XSobel::RunningAverage(row.View(), 5);
    EXPECT_EQ(before, row.samples);
    EXPECT_EQ(2, means.low[0]);
    EXPECT_EQ(2, means.high[0]);
}
