/*
 * Tests the sweeps that walk rasters and packed Hermitian spectra, and the operations built on
 * them. Sweeps call Visit or VisitRow on a visitor. XSlotCounter and XPointCounter record those
 * calls, so tests can require every stored float or point to be reached exactly once. Further
 * tests cover RingRange, the spatial and frequency sweep operations (clamping, sums, scaling,
 * periodic copies, real parts in both slots), rectangle helpers and WrappedTileRange. Each
 * precondition is checked through EXPECT_ASSERTION_IN with the source leaf that asserts.
 */
#include "WIntelFourierPackingRoutines.h"
#include "XAssertionFailedException.h"
#include "XFrequencyHermetian.h"
#include "XInterval.h"
#include "XRectangleHelpers.h"
#include "XSweepOperations.h"
#include "XSweepRing.h"
#include "XWrappedTileRange.h"

#include "LocatedFailure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace
{
// Counts, for every float of a W x H packed spectrum, how often a sweep's visits address it.
struct XSlotCounter
{
    void Visit(int u, int v)
    {
        // A coefficient whose imagOffset is 0 occupies one float and is counted once; any other
        // coefficient counts both its real and its imaginary float.
        const XFFT::PackedSlot slot = XFFT::XFrequencyHermitian<2>::PackedIndex(width, height, u, v);
        ++counts[slot.realIndex];
        if (slot.imagOffset != 0)
            ++counts[slot.realIndex + slot.imagOffset];
        conjugates += slot.conjugate ? 1 : 0;
    }
    void VisitRow(int u0, int u1, int v)
    {
        // Row calls are counted apart from points, so a test can tell whether the sweep took the
        // row form; the row is half-open, [u0, u1).
        ++rows;
        for (int u = u0; u < u1; ++u)
            Visit(u, v);
    }
    // Tests brace-initialise the counter, so the field order width, height, counts, conjugates,
    // rows must stay as it is.
    int width, height;
    std::vector<int> counts;
    int conjugates, rows;
};

// Counts the visits of each point of a rectangle.
struct XPointCounter
{
    // Offsets are row-major from the rectangle's low corner, with a row length of x1 - x0.
    void Visit(int x, int y) { ++counts[(y - area.y0) * (area.x1 - area.x0) + (x - area.x0)]; }
    void VisitRow(int x0, int x1, int y)
    {
        for (int x = x0; x < x1; ++x)
            Visit(x, y);
    }
    XMathRect area;
    std::vector<int> counts;
};

std::vector<float> Iota(int count)
{
    std::vector<float> values(count);
    std::iota(values.begin(), values.end(), 0.0f);
    return values;
}
} // namespace

class FrequencyPlaneSweep : public testing::TestWithParam<std::pair<int, int>>
{
};

TEST_P(FrequencyPlaneSweep, VisitsEveryStoredFloatOnceWithoutConjugates)
{
    const int w = GetParam().first, h = GetParam().second;
    std::vector<float> data(w * h);
    const XFFT::XFrequencyHermitian<2> plane(w, h, data.data());
    XSlotCounter counter = {w, h, std::vector<int>(w * h, 0), 0, 0};
    XFFT::SweepFrequencyPlane(plane, counter, XFFT::WholeFrequencyPlane(plane));
    EXPECT_EQ(std::vector<int>(w * h, 1), counter.counts);
    // The interior column count is w / 2 - 1. The sizes 16 x 8 (7 columns) and 8 x 4 (3) expect
    // rows equal to h, while 4 x 8 (1) and 2 x 2 (0) expect 0.
    EXPECT_EQ(0, counter.conjugates);
    // The interior columns go through the row form once at least 3 of them exist.
    EXPECT_EQ(w / 2 - 1 >= 3 ? h : 0, counter.rows);
}

TEST_P(FrequencyPlaneSweep, WriteOTFValuesWritesEveryFloatWithTheValueOfItsFrequency)
{
    const int w = GetParam().first, h = GetParam().second;
    // A checked slot still holding NaN was never written.
    std::vector<float> data(w * h, NAN);
    const auto value = [](int u, int v) { return float(100 * u + v); };
    WriteOTFValues(XFFT::XFrequencyHermitian<2>(w, h, data.data()), value);
    for (int v = -h / 2; v < h / 2; ++v)
        for (int u = -w / 2; u < w / 2; ++u)
        {
            // The frequencies the layout stores: the interior columns u >= 1, and the columns 0 and -W/2 at
            // v >= 0 and v = -H/2.
            const bool stored = u >= 1 || ((u == 0 || u == -w / 2) && (v >= 0 || v == -h / 2));
            // For 8 x 8, columns 0 and -4 are checked only at v = -4 and v = 0 .. 3, and columns
            // -1 .. -3 are skipped.
            if (!stored)
                continue;
            const XFFT::PackedSlot slot = XFFT::XFrequencyHermitian<2>::PackedIndex(w, h, u, v);
            EXPECT_EQ(value(u, v), data[slot.realIndex]) << u << ", " << v;
            if (slot.imagOffset != 0)
            {
                // The written values are real, so the imaginary float must hold 0.
                EXPECT_EQ(0.0f, data[slot.realIndex + slot.imagOffset]) << u << ", " << v;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrequencyPlaneSweep,
                         testing::Values(std::make_pair(8, 8), std::make_pair(8, 4), std::make_pair(4, 8),
                                         std::make_pair(2, 2), std::make_pair(16, 8)));

TEST(FrequencyPlaneSweep, PartialRectanglesAndContainment)
{
    std::vector<float> data(64);
    const XFFT::XFrequencyHermitian<2> plane(8, 8, data.data());
    XSlotCounter counter = {8, 8, std::vector<int>(64, 0), 0, 0};
    // Negative interior columns are not stored: only u = 0, 1 and 2 of this rectangle are visited, each a pair.
    XFFT::SweepFrequencyPlane(plane, counter, XMathRect{-3, 1, 3, 2});
    // XMathRect is {x0, y0, x1, y1}, half-open, so this covers u in [-3, 3) at v = 1; three stored
    // coefficients of two floats each give 6.
    EXPECT_EQ(3 * 2, std::accumulate(counter.counts.begin(), counter.counts.end(), 0));
    // On an 8-wide plane, rectangles reaching u = 4 on the right or u = -5 on the left are
    // rejected.
    EXPECT_ASSERTION_IN(XFFT::SweepFrequencyPlane(plane, counter, XMathRect{0, 0, 5, 1}), "XFrequencyHermetian.cpp");
    EXPECT_ASSERTION_IN(XFFT::SweepFrequencyPlane(plane, counter, XMathRect{-5, 0, 0, 1}), "XFrequencyHermetian.cpp");
}

TEST(FrequencyHermitianView, SizesMustBePowersOfTwoOfAtLeastTwo)
{
    float data[64];
    // The results give one bit per size: 1 when the first is a power of two and 2 when the second
    // is. So (8, 1) gives 3 because 1 = 2^0, yet the constructor below still rejects 8 x 1,
    // meaning the at-least-two rule is checked separately.
    EXPECT_EQ(3, XFFT::XFrequencyHermitian<2>::IsPowerOfTwoPair(8, 1));
    EXPECT_EQ(2, XFFT::XFrequencyHermitian<2>::IsPowerOfTwoPair(6, 8));
    EXPECT_EQ(1, XFFT::XFrequencyHermitian<2>::IsPowerOfTwoPair(8, 12));
    for (const auto& size : {std::make_pair(6, 8), std::make_pair(8, 1), std::make_pair(1, 8), std::make_pair(0, 8)})
        EXPECT_ASSERTION_IN(XFFT::XFrequencyHermitian<2>(size.first, size.second, data), "XFrequencyHermetian.cpp");
}

class RingSweep : public testing::TestWithParam<XMathRect>
{
};

// Rectangles inside, across and beyond the period of an 8-wide raster: every point once.
TEST_P(RingSweep, VisitsEveryPointOnce)
{
    const XMathRect area = GetParam();
    XPointCounter counter = {area, std::vector<int>((area.x1 - area.x0) * (area.y1 - area.y0), 0)};
    // The step 4 is half the 8-wide period. {-5, -3, 11, 2} crosses the period on both sides, and
    // {7, 0, 7, 3} has no columns, so its count vector is empty.
    SweepRingRect(counter, area, 4);
    EXPECT_EQ(std::vector<int>(counter.counts.size(), 1), counter.counts);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, RingSweep,
                         testing::Values(XMathRect{0, 0, 8, 8}, XMathRect{0, 0, 8, 4}, XMathRect{0, 0, 4, 8},
                                         XMathRect{0, 0, 2, 2}, XMathRect{-5, -3, 11, 2}, XMathRect{3, 0, 6, 1},
                                         XMathRect{7, 0, 7, 3}));

TEST(RingSweep, ZeroOrNonPowerOfTwoStepsFail)
{
    XPointCounter counter = {XMathRect{0, 0, 1, 1}, std::vector<int>(1, 0)};
    // A raster one sample wide has a ring step of 0, which would divide by zero.
    EXPECT_ASSERTION_IN(SweepRingRect(counter, XMathRect{0, 0, 1, 1}, 1 / 2), "XSweepRing.cpp");
    EXPECT_ASSERTION_IN(SweepRingRect(counter, XMathRect{0, 0, 1, 1}, 3), "XSweepRing.cpp");
    // Neither rejected call reached the visitor.
    EXPECT_EQ(0, counter.counts[0]);
}

TEST(RingRange, StripsMeetingAnInterval)
{
    const XRing ring = {0, 4, 4};
    const struct
    {
        XInterval columns, strips;
    } cases[] = {{{0, 8}, {0, 2}}, {{-5, 3}, {-2, 1}}, {{3, 5}, {0, 2}}, {{4, 4}, {1, 1}}, {{-1, 0}, {-1, 0}}};
    for (const auto& c : cases)
    {
        // Every case matches floor(low / 4) and ceil(high / 4): {-5, 3} gives {-2, 1}, and the
        // empty {4, 4} stays empty as {1, 1}.
        const XInterval strips = RingRange(ring, c.columns);
        EXPECT_EQ(c.strips.low, strips.low) << c.columns.low << ", " << c.columns.high;
        EXPECT_EQ(c.strips.high, strips.high) << c.columns.low << ", " << c.columns.high;
    }
}

TEST(RingSweepOperations, ClampSumAndScale)
{
    std::vector<float> values = {-1.0f, 2.0f, NAN, -0.0f, 3.0f, -4.0f, 0.5f, 1.0f};
    const XFFT::XSpatialReal<2> raster = {4, 2, values.data()};
    // Source and destination are the same raster here; -1 and -4 become 0 and NaN stays NaN.
    ClampNegativesToZero(raster, raster);
    EXPECT_EQ(0.0f, values[0]);
    EXPECT_TRUE(std::isnan(values[2]));
    EXPECT_EQ(0.0f, values[5]);
    values[2] = 0.25f;
    // SumOfRect adds to the value already in sum, so the expected total includes the starting 1.
    float sum = 1.0f;
    SumOfRect(raster, sum);
    EXPECT_EQ(1.0f + 2.0f + 0.25f + 3.0f + 0.5f + 1.0f, sum);
    std::vector<float> scaled(8);
    ScaleRect(raster, XFFT::XSpatialReal<2>{4, 2, scaled.data()}, 2.0f);
    // Twice the clamped values; the -0 at index 3 compares equal to 0 either way.
    EXPECT_EQ((std::vector<float>{0, 4, 0.5f, 0, 6, 0, 1, 2}), scaled);
}

TEST(RingSweepOperations, CopiesRepeatTheSmallerRasterPeriodically)
{
    std::vector<float> small = Iota(8), large(32);
    CopyPeriodic(XFFT::XSpatialReal<2>{4, 2, small.data()}, XFFT::XSpatialReal<2>{8, 4, large.data()});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(small[(y % 2) * 4 + x % 4], large[y * 8 + x]) << x << ", " << y;

    // A raster view of the rectangle [-3, 6) x [1, 3) over storage of its own (row pitch 9).
    std::vector<float> storage(18, -1.0f);
    // Strides {1, 9}, low {-3, 1}, high {6, 3}. The offset storage + 3 - 9 puts (-3, 1) at
    // storage[0] (3 - 9 - 3 + 9 = 0) and (5, 2) at storage[17], the last float.
    const XRasterAccessor<2, float> view = {storage.data() + 3 - 9, {1, 9}, {-3, 1}, {6, 3}};
    CopyFourierBufferIntoRaster(XFFT::XSpatialReal<2>{4, 2, small.data()}, view);
    for (int y = 1; y < 3; ++y)
        for (int x = -3; x < 6; ++x)
            EXPECT_EQ(small[(y & 1) * 4 + (x & 3)], view.At(x, y)) << x << ", " << y;

    std::vector<float> buffer(8);
    // RasterOriginView moves the low corner to (0, 0), so buffer (x, y) is compared with view (x -
    // 3, y + 1), the first 4 x 2 of the rectangle.
    CopyRasterIntoFourierBuffer(RasterOriginView(view), XFFT::XSpatialReal<2>{4, 2, buffer.data()});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(view.At(x - 3, y + 1), buffer[y * 4 + x]) << x << ", " << y;
}

TEST(FrequencySweepOperations, CopyScaleAndRealPartToBothSlots)
{
    std::vector<float> source = Iota(32), copy(32), scaled(32), both(32);
    const XFFT::XFrequencyHermitian<2> from(8, 4, source.data());
    CopyHermitian(from, XFFT::XFrequencyHermitian<2>(8, 4, copy.data()));
    EXPECT_EQ(source, copy);
    ScaleHermitian(from, XFFT::XFrequencyHermitian<2>(8, 4, scaled.data()), 0.5f);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(source[i] * 0.5f, scaled[i]) << i;
    RealPartToBothSlots(from, XFFT::XFrequencyHermitian<2>(8, 4, both.data()));
    std::vector<float> converted(32);
    // Reading each coefficient's real part back in natural order and converting it gives the same layout.
    std::vector<float> natural(32);
    for (int v = 0; v < 4; ++v)
        for (int u = 0; u <= 4; ++u)
            natural[v * 8 + u] = source[XFFT::XFrequencyHermitian<2>::PackedIndex(8, 4, u, v).realIndex];
    // With 4 rows of 8 columns, RealPartToBothSlots must equal Convert applied to the real parts
    // in natural order.
    WIntelFourierPackingRoutines::Convert(natural.data(), converted.data(), 4, 8);
    EXPECT_EQ(converted, both);
    std::vector<float> smaller(16);
    // A source smaller than the destination is rejected.
    EXPECT_ASSERTION_IN(CopyHermitian(XFFT::XFrequencyHermitian<2>(4, 4, smaller.data()),
                                      XFFT::XFrequencyHermitian<2>(8, 4, copy.data())),
                        "XSweepOperations.cpp");
}

TEST(RectangleHelpers, ScaleDownOutwardOriginViewAndIntervals)
{
    const XMathRect scaled = ScaleRectDownOutward(XMathRect{-3, 4, 5, 9}, 2, 4);
    // Rounding outward: the x ends divided by 2 give floor(-1.5) = -2 and ceil(2.5) = 3, and the y
    // ends divided by 4 give floor(1) = 1 and ceil(2.25) = 3.
    EXPECT_EQ((XMathRect{-2, 1, 3, 3}), scaled);
    // A low end above the high end is rejected.
    EXPECT_ASSERTION_IN(IntervalFromEnds(2, 1), "XMathRect.h");

    float storage[100];
    // Strides {1, 10}, low {2, 3}, high {5, 1}, so the y extent 1 - 3 is negative.
    const XRasterAccessor<2, float> view = {storage, {1, 10}, {2, 3}, {5, 1}};
    const XRasterAccessor<2, float> moved = RasterOriginView(view);
    // The moved data points at the old low corner, 3 * 10 + 2 floats in.
    EXPECT_EQ(&storage[3 * 10 + 2], moved.data);
    EXPECT_EQ(0, moved.low[0]);
    EXPECT_EQ(0, moved.low[1]);
    EXPECT_EQ(3, moved.high[0]);
    EXPECT_EQ(0, moved.high[1]); // the negative extent becomes 0
}

TEST(WrappedTileRange, LatticePositionsInsideARectangle)
{
    const struct
    {
        XMathRect r;
        XMathVector<2, int> step, origin;
        XMathRect indices;
    } cases[] = {
        {{0, 0, 10, 10}, {{2, 2}}, {{1, 0}}, {0, 0, 5, 5}},
        {{-3, 0, 3, 1}, {{2, 1}}, {{0, 0}}, {-1, 0, 2, 1}},
        {{4, 0, 5, 1}, {{4, 1}}, {{1, 0}}, {1, 0, 1, 1}},
        {{7, 7, 7, 9}, {{2, 2}}, {{0, 0}}, {4, 4, 4, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.indices, WrappedTileRange(c.r, c.step, c.origin)) << c.r.x0 << ", " << c.r.x1;
    // A zero step is rejected.
    EXPECT_ASSERTION_IN(
        WrappedTileRange(XMathRect{0, 0, 1, 1}, XMathVector<2, int>{{0, 1}}, XMathVector<2, int>{{0, 0}}),
        "XWrappedTileRange.cpp");
}
