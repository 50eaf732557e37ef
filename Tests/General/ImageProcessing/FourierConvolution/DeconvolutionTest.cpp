#include "BuildOTF.h"
#include "XAssertionFailedException.h"
#include "XDeblurFilter.h"
#include "XOTFParameters.h"
#include "XPSException.h"
#include "XPSProgressBar.h"
#include "XRichardsonLucyDeconvolutionEngine.h"
#include "XSweepOperations.h"

#include "DeconvolutionTables.h"
#include "LocatedFailure.h"
#include "LocksTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
typedef XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> XLockedOTF;

// The disc filter of a diameter for a square tile.
XDeblurFilter MakeDiscFilter(int size, float diameter)
{
    const XLockedOTF sampled(size, size);
    BuildOTF(XFFT::MakeHermitianView(sampled), XOTFParameters(diameter));
    return XDeblurFilter(sampled);
}

// A float raster of its own with a view over the rectangle [x0, x0 + width) x [y0, y0 + height).
struct Raster
{
    Raster(int x0, int y0, int width, int height, float value = 0.0f)
        : samples(width * height, value), x0(x0), y0(y0), width(width), height(height)
    {
    }
    XRasterAccessor<2, float> View()
    {
        return XRasterAccessor<2, float>{
            samples.data() - x0 - y0 * width, {1, width}, {x0, y0}, {x0 + width, y0 + height}};
    }
    float& At(int x, int y) { return samples[(y - y0) * width + (x - x0)]; }
    std::vector<float> samples;
    int x0, y0, width, height;
};

Raster ObservedPattern()
{
    Raster observed(-5, 7, kDeconvolutionSize, kDeconvolutionSize);
    for (int y = 0; y < kDeconvolutionSize; ++y)
        for (int x = 0; x < kDeconvolutionSize; ++x)
            observed.At(x - 5, y + 7) = kObserved[y][x];
    return observed;
}

// The largest difference from a table, relative to the table's values (all about 0.1 to 1).
double LargestDifference(Raster& raster, const float (&table)[kDeconvolutionSize][kDeconvolutionSize])
{
    double largest = 0.0;
    for (int y = 0; y < kDeconvolutionSize; ++y)
        for (int x = 0; x < kDeconvolutionSize; ++x)
            largest = std::max(largest, std::fabs(double(raster.At(x + raster.x0, y + raster.y0)) - table[y][x]));
    return largest;
}

// Runs the engine with the filter's prepared OTF.
void Deconvolve(const XFilterThatUsesAnOTF& filter, Raster& observed, Raster& output, unsigned iterations)
{
    XFilterThatUsesAnOTF::OTFBuffer otf = filter.GetOTF();
    const XFFT::XFourierTypeBufferLock<XFFT::XFrequencyHermitian<2>> locked(&otf);
    RichardsonLucyDeconvolve(observed.View(), output.View(), XFFT::MakeHermitianView(locked), iterations);
}
} // namespace

// The prepared OTF of a 1-pixel disc (and wider ones) at 256 x 256: its zero-frequency value times W x H is 1 up to
// the rounding of the single-precision sum over the W x H samples (measured: 3.3e-6 for the 1-pixel disc), and
// every coefficient holds its real value in both slots.
TEST(FilterThatUsesAnOTF, PreparedOTFIsNormalisedWithTheValueInBothSlots)
{
    for (const float diameter : {1.0f, 3.25f, 40.0f})
    {
        const XDeblurFilter filter = MakeDiscFilter(256, diameter);
        EXPECT_EQ(256, filter.GetWidth());
        EXPECT_EQ(256, filter.GetHeight());
        XFilterThatUsesAnOTF::OTFBuffer otf = filter.GetOTF();
        const XFFT::XFourierTypeBufferLock<XFFT::XFrequencyHermitian<2>> locked(&otf);
        const XFFT::XFrequencyHermitian<2> view = XFFT::MakeHermitianView(locked);
        EXPECT_NEAR(1.0, double(view.data[view.Slot(0, 0).realIndex]) * 65536.0, 2e-5) << diameter;
        int pairs = 0;
        for (int v = -128; v < 128; ++v)
            for (int u = -128; u < 128; ++u)
            {
                const XFFT::PackedSlot slot = view.Slot(u, v);
                if (slot.imagOffset != 0 && !slot.conjugate)
                {
                    ++pairs;
                    ASSERT_EQ(view.data[slot.realIndex], view.data[slot.realIndex + slot.imagOffset]) << u << ", " << v;
                }
            }
        EXPECT_GT(pairs, 30000);
    }
}

TEST(FilterThatUsesAnOTF, SizesThatAreNotPowersOfTwoFailAnAssertion)
{
    const XLockedOTF sampled(24, 32);
    EXPECT_THROW(XDeblurFilter filter(sampled), XAssertionFailedException);
}

// The engine against a double-precision numpy replica of the same update on a disc-blurred pattern (values 0.1 to
// 1). Measured: the largest difference is 6.0e-7, the float rounding of 32 iterations of FFTs and exponentials.
TEST(RichardsonLucy, AgreesWithTheDoublePrecisionReplica)
{
    const XDeblurFilter filter = MakeDiscFilter(kDeconvolutionSize, kDeconvolutionDiameter);
    Raster observed = ObservedPattern();
    Raster output(-5, 7, kDeconvolutionSize, kDeconvolutionSize, -1.0f);
    Deconvolve(filter, observed, output, kDeconvolutionIterations);
    EXPECT_LT(LargestDifference(output, kDeconvolved), 2e-6);
    // The observed image is only read.
    EXPECT_EQ(0.0, LargestDifference(observed, kObserved));
}

TEST(RichardsonLucy, NoIterationsGivesTheObservedImageBlurredOnce)
{
    const XDeblurFilter filter = MakeDiscFilter(kDeconvolutionSize, kDeconvolutionDiameter);
    Raster observed = ObservedPattern();
    Raster output(-5, 7, kDeconvolutionSize, kDeconvolutionSize, -1.0f);
    Deconvolve(filter, observed, output, 0);
    EXPECT_LT(LargestDifference(output, kBlurredOnce), 1e-6); // measured 3.6e-7
}

// The deblur filter deconvolves in place, with 32 iterations.
TEST(DeblurFilter, AppliesThirtyTwoIterationsInPlace)
{
    XDeblurFilter filter = MakeDiscFilter(kDeconvolutionSize, kDeconvolutionDiameter);
    Raster raster = ObservedPattern();
    filter.Apply(raster.View());
    EXPECT_LT(LargestDifference(raster, kDeconvolved), 2e-6);
}

// An OTF of twice the tile's size makes every spectrum product take the loop form, which reads the transfer
// function at the same integer frequencies; holding the same values there, it gives the primitives' result.
TEST(RichardsonLucy, PrimitivesAndLoopFormsAgree)
{
    const XDeblurFilter filter = MakeDiscFilter(kDeconvolutionSize, kDeconvolutionDiameter);
    XFilterThatUsesAnOTF::OTFBuffer otf = filter.GetOTF();
    const XFFT::XFourierTypeBufferLock<XFFT::XFrequencyHermitian<2>> locked(&otf);
    const XFFT::XFrequencyHermitian<2> small = XFFT::MakeHermitianView(locked);
    const int half = kDeconvolutionSize / 2;
    const XLockedOTF largeBuffer(2 * kDeconvolutionSize, 2 * kDeconvolutionSize);
    const XFFT::XFrequencyHermitian<2> large = XFFT::MakeHermitianView(largeBuffer);
    WriteOTFValues(large, [&small, half](int u, int v) {
        const bool inSmall = u >= -half && u <= half && v >= -half && v <= half;
        return inSmall ? float(ReadStoredPair(small, u, v).re) : 0.0f;
    });

    Raster observed = ObservedPattern();
    Raster primitives(-5, 7, kDeconvolutionSize, kDeconvolutionSize);
    Raster loop(-5, 7, kDeconvolutionSize, kDeconvolutionSize);
    RichardsonLucyDeconvolve(observed.View(), primitives.View(), small, 8);
    RichardsonLucyDeconvolve(observed.View(), loop.View(), large, 8);
    for (std::size_t i = 0; i < loop.samples.size(); ++i)
        ASSERT_NEAR(primitives.samples[i], loop.samples[i], 1e-6) << i;
}

TEST(RichardsonLucy, ConstantImageStaysConstant)
{
    const XDeblurFilter filter = MakeDiscFilter(64, 7.5f);
    Raster raster(0, 0, 64, 64, 0.4f);
    Deconvolve(filter, raster, raster, 32);
    for (const float value : raster.samples)
        ASSERT_NEAR(0.4f, value, 1e-6);
}

// A black tile has a blurred estimate of exactly 0: the ratio is taken as 1 and nothing is thrown. In a half-black
// tile the black half stays black (far below one step of a 16-bit sample) and no sample becomes NaN.
TEST(RichardsonLucy, BlackStaysBlackWithoutError)
{
    const XDeblurFilter filter = MakeDiscFilter(64, 3.25f);
    Raster black(0, 0, 64, 64, 0.0f);
    EXPECT_NO_THROW(Deconvolve(filter, black, black, 32));
    for (const float value : black.samples)
        ASSERT_EQ(0.0f, value);

    Raster halfBlack(0, 0, 64, 64, 0.0f);
    for (int y = 0; y < 64; ++y)
        for (int x = 32; x < 64; ++x)
            halfBlack.At(x, y) = 0.5f;
    EXPECT_NO_THROW(Deconvolve(filter, halfBlack, halfBlack, 32));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            ASSERT_FALSE(std::isnan(halfBlack.At(x, y))) << x << ", " << y;
            const bool farFromTheEdges = x >= 8 && x < 24;
            ASSERT_TRUE(!farFromTheEdges || std::fabs(halfBlack.At(x, y)) < 1.0f / 65536.0f) << x << ", " << y;
        }
}

namespace
{
struct AssertionCase
{
    const char* name;
    Raster observed;
    Raster output;
};

class RichardsonLucyAssertion : public testing::TestWithParam<AssertionCase>
{
};
} // namespace

// Refused before anything is written.
TEST_P(RichardsonLucyAssertion, FailsBeforeWriting)
{
    const XDeblurFilter filter = MakeDiscFilter(256, 3.0f);
    AssertionCase c = GetParam();
    EXPECT_ASSERTION_IN(Deconvolve(filter, c.observed, c.output, 1), "XRichardsonLucyDeconvolutionEngine.cpp");
    for (const float value : c.output.samples)
        ASSERT_EQ(-1.0f, value);
}

INSTANTIATE_TEST_SUITE_P(
    Views, RichardsonLucyAssertion,
    testing::Values(AssertionCase{"WidthNotAPowerOfTwo", Raster(0, 0, 200, 256, 1.0f), Raster(0, 0, 200, 256, -1.0f)},
                    AssertionCase{"HeightNotAPowerOfTwo", Raster(0, 0, 64, 48, 1.0f), Raster(0, 0, 64, 48, -1.0f)},
                    AssertionCase{"OutputElsewhere", Raster(0, 0, 64, 64, 1.0f), Raster(1, 0, 64, 64, -1.0f)}),
    [](const testing::TestParamInfo<AssertionCase>& info) { return std::string(info.param.name); });

// A cancel answered at the progress report of iteration k leaves the output with the estimate after k - 1
// iterations, and the quiet cancel passes on.
TEST(RichardsonLucy, CancelInIterationKLeavesTheEstimateOfKMinusOne)
{
    const XDeblurFilter filter = MakeDiscFilter(kDeconvolutionSize, kDeconvolutionDiameter);
    Raster observed = ObservedPattern();
    for (const unsigned k : {1u, 5u, 32u})
    {
        Raster expected(-5, 7, kDeconvolutionSize, kDeconvolutionSize);
        Deconvolve(filter, observed, expected, k - 1);

        XHostCallFixture host(4, 4, 1, 1);
        host.Begin();
        host.AbortAtCheck(int(k));
        XPSProgressBar tiles(1, false /*quiet*/);
        Raster output(-5, 7, kDeconvolutionSize, kDeconvolutionSize);
        try
        {
            Deconvolve(filter, observed, output, 32);
            ADD_FAILURE() << "no cancel in iteration " << k;
        }
        catch (const XPSException& cancel)
        {
            EXPECT_EQ(XPSException::kUserAborted, cancel.GetKind());
        }
        EXPECT_EQ(int(k), host.AbortChecks());
        EXPECT_EQ(expected.samples, output.samples) << "k = " << k;
    }
}
