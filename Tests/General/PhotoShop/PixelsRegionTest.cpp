/*
 * Checks the float-raster region operations (thresholding, blending, copying the overlap, Gaussian
 * filling and linear pixel addressing) and the rectangle helpers IntersectRect and
 * SubRectAccessor. Each test fills TestRasters with one value, runs the operation through their
 * views and compares cells with values worked out by hand, -1 marking cells that must stay
 * unwritten.
 */
#include <cmath>
#include <limits>

#include "LocatedFailure.h"
#include "PixelsTestSupport.h"

namespace
{
TEST(PixelsRegion, ThresholdComparesWithLessThan)
{
    // NaN fails source < 0.25, so it goes to the high output 1.0, as 0.25 itself does.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float source;
        float expected;
    } rows[] = {{0.2f, 0.0f}, {0.25f, 1.0f}, {0.3f, 1.0f}, {nan, 1.0f}, {-5.0f, 0.0f}};
    for (const auto& row : rows)
    {
        TestRaster source(XMathRect{0, 0, 1, 1}, row.source);
        TestRaster destination(XMathRect{0, 0, 1, 1}, -1.0f);
        ThresholdFloatRasterRegion(source.View(), destination.View(), XThresholdRecord{0.25f, 0.0f, 1.0f});
        EXPECT_EQ(row.expected, destination.At(0, 0)) << row.source;
    }
}

// Blending and copying write exactly the intersection of all operands.
TEST(PixelsRegion, BlendAndCopyWriteOnlyTheIntersection)
{
    TestRaster a(XMathRect{0, 0, 6, 6}, 8.0f);
    TestRaster b(XMathRect{1, -2, 9, 5}, 4.0f);
    TestRaster m(XMathRect{-3, 1, 5, 9}, 0.0f);
    // Columns cycle through weights 1, 0 and 0.25 by (x + 3) % 3, so all three occur inside the
    // intersection {1, 1, 5, 5}.
    for (int y = 1; y < 9; ++y)
        for (int x = -3; x < 5; ++x)
            m.At(x, y) = (x + 3) % 3 == 0 ? 1.0f : (x + 3) % 3 == 1 ? 0.0f : 0.25f;
    TestRaster destination(XMathRect{-4, -4, 10, 10}, -1.0f);
    BlendFloatRasterRegions(a.View(), b.View(), m.View(), destination.View());
    TestRaster copy(XMathRect{-4, -4, 10, 10}, -1.0f);
    CopyFloatRasterOverlap(b.View(), copy.View());
    for (int y = -4; y < 10; ++y)
        for (int x = -4; x < 10; ++x)
        {
            const bool inside = x >= 1 && x < 5 && y >= 1 && y < 5;
            const float weight = inside ? m.At(x, y) : 0.0f;
            // The blend is m·a + (1 − m)·b: weight 1 gives a's 8, weight 0 gives b's 4, and 0.25
            // gives 2 + 3 = 5.
            const float expected = inside ? (weight == 1.0f ? 8.0f : weight == 0.0f ? 4.0f : 5.0f) : -1.0f;
            ASSERT_EQ(expected, destination.At(x, y)) << x << "," << y;
            const bool inB = x >= 1 && x < 9 && y >= -2 && y < 5;
            // With only b as input the copy fills b's whole rectangle, which lies inside the
            // destination.
            ASSERT_EQ(inB ? 4.0f : -1.0f, copy.At(x, y));
        }
}

TEST(PixelsRegion, BlendMayWriteIntoOneOfItsInputs)
{
    TestRaster a(XMathRect{0, 0, 2, 1}, 1.0f);
    TestRaster b(XMathRect{0, 0, 2, 1}, 3.0f);
    TestRaster m(XMathRect{0, 0, 2, 1}, 0.5f);
    // The destination is b itself, and 0.5·1 + 0.5·3 = 2 at both pixels.
    BlendFloatRasterRegions(a.View(), b.View(), m.View(), b.View());
    EXPECT_EQ(2.0f, b.At(0, 0));
    EXPECT_EQ(2.0f, b.At(1, 0));
}

TEST(PixelsRegion, GaussianRecordAndFill)
{
    const XGaussianRecord record = MakeGaussianRecord(2.0f, 3.0f, 1.5f, 0.25f);
    // 8 and 18 are 2·2² and 2·3², followed by their reciprocals; 1.75 and 1.25 are 1.5 + 0.25 and
    // 1.5 − 0.25, with 0.25 between them.
    const float expected[7] = {8.0f, 18.0f, 0.125f, 1.0f / 18.0f, 1.75f, 0.25f, 1.25f};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(expected[i], record.values[i]) << i;

    TestRaster raster(XMathRect{-3, -2, 4, 3}, -1.0f);
    FillGaussianRegion(record, raster.View());
    EXPECT_EQ(1.5f + 2 * 0.25f, raster.At(0, 0));
    for (int y = -2; y < 3; ++y)
        for (int x = -3; x < 4; ++x)
        {
            // The reference uses the float reciprocal of 18, as the record stores it, while 1/8 is
            // exact in float.
            const double value = 1.75 * std::exp(-(x * x / 8.0 + y * y * double(1.0f / 18.0f))) + 0.25;
            EXPECT_EQ(float(value), raster.At(x, y)) << x << "," << y;
        }

    // Amplitude 1 and offset 0, so (1, 2) gives exp(-(1/2 + 4/2)) = exp(-2.5).
    const XGaussianRecord unit = MakeGaussianRecord(1.0f, 1.0f, 1.0f, 0.0f);
    TestRaster quadrant(XMathRect{0, 0, 3, 3}, -1.0f);
    FillGaussianRegion(unit, quadrant.View());
    EXPECT_EQ(1.0f, quadrant.At(0, 0));
    EXPECT_EQ(float(std::exp(-2.5)), quadrant.At(1, 2));
}

TEST(PixelsRegion, PixelAddressCountsRowByRowAndWraps)
{
    TestRaster raster(XMathRect{-2, 5, 1, 7}, 0.0f);
    const int width = 3, height = 2;
    // Three rounds through the 3 × 2 raster: n runs along a row, then down, and restarts at the
    // top-left after width·height, so n = 6 addresses (-2, 5) again.
    for (unsigned n = 0; n < 3 * width * height; ++n)
    {
        const int x = -2 + int(n % width);
        const int y = 5 + int((n / width) % height);
        EXPECT_EQ(&raster.At(x, y), PixelAddress(raster.View(), n)) << n;
    }
    EXPECT_EQ(&raster.At(-2, 5), PixelAddress(raster.View(), width * height));
    // Width 0 leaves no pixel to address, and the call must fail in the named file.
    TestRaster empty(XMathRect{0, 0, 0, 3}, 0.0f);
    EXPECT_ASSERTION_IN(PixelAddress(empty.View(), 0), "XFloatRasterRegions.cpp");
}

TEST(PixelsRegion, IntersectRectIsNeverInverted)
{
    const struct
    {
        XMathRect r, s, expected;
    } rows[] = {{{0, 0, 10, 10}, {20, 20, 30, 30}, {20, 20, 20, 20}},
                {{0, 0, 10, 10}, {5, -5, 15, 5}, {5, 0, 10, 5}},
                {{-8, -8, -2, -2}, {-4, -10, 0, -6}, {-4, -8, -2, -6}},
                {{0, 0, 10, 10}, {3, 3, 3, 3}, {3, 3, 3, 3}}};
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, IntersectRect(row.r, row.s));
}

// The rectangle spans the sample points of r on the finer grid: from its first
// sample to one past its last.
TEST(PixelsRegion, SubRectAccessorSpansTheSamplePoints)
{
    // With scale 4 the samples of {1, 1, 3, 3} fall at 4 and 8, so the span runs from 4 to 9.
    EXPECT_EQ((XMathRect{4, 4, 9, 9}), SubRectAccessor(XMathRect{1, 1, 3, 3}, 4, 4, 0, 0));
    const struct
    {
        XMathRect r;
        int sx, sy, ox, oy;
    } rows[] = {{{1, 1, 3, 3}, 4, 4, 0, 0}, {{-3, 2, 4, 3}, 2, 3, 5, -7}, {{-5, -5, -1, -2}, 3, 1, -2, 2}};
    for (const auto& row : rows)
    {
        const XMathRect result = SubRectAccessor(row.r, row.sx, row.sy, row.ox, row.oy);
        EXPECT_EQ(row.ox + row.r.x0 * row.sx, result.x0);
        EXPECT_EQ(row.oy + row.r.y0 * row.sy, result.y0);
        EXPECT_EQ(row.ox + (row.r.x1 - 1) * row.sx + 1, result.x1);
        EXPECT_EQ(row.oy + (row.r.y1 - 1) * row.sy + 1, result.y1);
    }
    // An empty r stays empty at its scaled origin, {8, 8, 8, 8}, instead of following the general
    // formula to {8, 8, 5, 5}.
    EXPECT_EQ((XMathRect{8, 8, 8, 8}), SubRectAccessor(XMathRect{2, 2, 2, 2}, 4, 4, 0, 0));
}
} // namespace
