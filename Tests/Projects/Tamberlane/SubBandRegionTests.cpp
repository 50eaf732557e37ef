#include <gtest/gtest.h>

#include "PyramidTestSupport.h"
#include "XSubBandRegions.h"
#include "XWaveletLifting.h"

namespace
{
struct AxisRangeCase
{
    int low, high;
    unsigned band;
    int expectedLow, expectedHigh;
};

// Sub-grid ranges along x with exact floor and ceiling below zero.
TEST(SubBandRegion, SplitsEachAxisIntoEvenAndOddSamples)
{
    const AxisRangeCase cases[] = {
        {-3, 5, 0, -1, 3},                    // -2, 0, 2, 4
        {-3, 5, 1, -2, 2},                    // -3, -1, 1, 3
        {0, 10, 1, 0, 5},                     // 1 .. 9
        {-4, -3, 1, -2, -2},                  // no odd sample in [-4, -3): empty on its low bound
        {-5, -4, 0, -2, -2}, {7, 7, 0, 4, 4}, // an empty range stays empty, never inverted
        {1, 2, 0, 1, 1},     {1, 2, 1, 0, 1},
    };
    for (const AxisRangeCase& c : cases)
    {
        const XMathRect region = SubBandRegion({c.low, 10, c.high, 20}, 1u, c.band);
        EXPECT_EQ((XMathRect{c.expectedLow, 10, c.expectedHigh, 20}), region)
            << "[" << c.low << ", " << c.high << ") band " << c.band;
    }
}

TEST(SubBandRegion, FullGridRegionSpansTheBandSamples)
{
    EXPECT_EQ((XMathRect{-2, 0, 5, 399}), FullGridRegion({-1, 0, 3, 200}, 3u, 0));
    EXPECT_EQ((XMathRect{-3, 1, 4, 400}), FullGridRegion({-2, 0, 2, 200}, 3u, 3));
    // Only masked axes change.
    EXPECT_EQ((XMathRect{-3, 0, 4, 200}), FullGridRegion({-2, 0, 2, 200}, 1u, 1));
    // An empty sub-grid range gives an empty full-grid range at its first sample.
    EXPECT_EQ((XMathRect{9, 0, 9, 1}), FullGridRegion({4, 0, 4, 1}, 1u, 1));
}

TEST(SubBandRegion, SubBandAccessorAddressesEveryOtherSample)
{
    float samples[6 * 4];
    for (int i = 0; i < 24; ++i)
        samples[i] = float(i);
    const XRasterAccessor<2, float> all = {samples, {1, 6}, {0, 0}, {6, 4}};
    const XRasterAccessor<2, float> odd = SubBandAccessor(all, 3u, 3u);
    EXPECT_EQ((XMathRect{0, 0, 3, 2}), AccessorBox(odd));
    EXPECT_EQ(all.At(3, 1), odd.At(1, 0));
    EXPECT_EQ(all.At(5, 3), odd.At(2, 1));
    const XRasterAccessor<2, float> evenRows = SubBandAccessor(all, 2u, 0u);
    EXPECT_EQ((XMathRect{0, 0, 6, 2}), AccessorBox(evenRows));
    EXPECT_EQ(all.At(5, 2), evenRows.At(5, 1));
}

struct LiftRegionCase
{
    XMathRect wanted;
    XLiftingDirection direction;
    unsigned mask;
    XMathRect expectedSource;
};

TEST(WaveletRegions, SourceRegionsOfTheDocumentedExamples)
{
    const LiftRegionCase cases[] = {
        {{0, 0, 400, 400}, kForwardLifting, 3u, {-4, -4, 403, 403}},
        {{0, 0, 400, 400}, kInverseLifting, 3u, {-3, -3, 404, 404}},
        {{-3, -3, 404, 404}, kForwardLifting, 3u, {-6, -6, 407, 407}},
        {{0, 7, 1, 8}, kForwardLifting, 1u, {-4, 7, 5, 8}}, // one even sample along x
        {{1, 7, 2, 8}, kForwardLifting, 1u, {-2, 7, 5, 8}}, // one odd sample along x
    };
    const XRasterAccessor<2, float> none = {};
    for (const LiftRegionCase& c : cases)
        EXPECT_EQ(c.expectedSource, LiftAxes(none, c.wanted, c.direction, false, c.mask)) << c.wanted;
}

// For every wanted range of at least two samples, also below zero, the forward
// transform reads [2 ceil(a/2) - 4, 2 floor((b-1)/2) + 5) and the inverse
// [2 ceil((a-1)/2) - 3, 2 floor((b-2)/2) + 6).
TEST(WaveletRegions, SourceRangesFollowTheClosedForms)
{
    const XRasterAccessor<2, float> none = {};
    for (int a = -9; a <= 9; ++a)
        for (int b = a + 2; b <= a + 9; ++b)
        {
            const XMathRect forward = LiftAxes(none, {a, a, b, b}, kForwardLifting, false, 3u);
            const XMathRect inverse = LiftAxes(none, {a, a, b, b}, kInverseLifting, false, 3u);
            const int forwardLow = 2 * CeilDivide(a, 2) - 4, forwardHigh = 2 * FloorDivide(b - 1, 2) + 5;
            const int inverseLow = 2 * CeilDivide(a - 1, 2) - 3, inverseHigh = 2 * FloorDivide(b - 2, 2) + 6;
            EXPECT_EQ((XMathRect{forwardLow, forwardLow, forwardHigh, forwardHigh}), forward) << a << " " << b;
            EXPECT_EQ((XMathRect{inverseLow, inverseLow, inverseHigh, inverseHigh}), inverse) << a << " " << b;
        }
}
} // namespace
