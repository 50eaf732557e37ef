#include "WIntelException.h"
#include "XAssertionFailedException.h"
#include "XFrequencyHermitianProcessingFunctions.h"
#include "XSpatialRealProcessingFunctions.h"
#include "XSweepOperations.h"

#include "DirectDft.h"
#include "LocatedFailure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{
typedef XSpatialRealProcessingFunctions F;
typedef XFFT::XSpatialReal<2> View;

View ViewOf(std::vector<float>& values, int width, int height)
{
    return View{width, height, values.data()};
}

// A 4 x 4 raster repeated over 8 x 8: what the sweep form reads from the small raster periodically.
std::vector<float> Tiled(const std::vector<float>& small)
{
    std::vector<float> large(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            large[y * 8 + x] = small[(y % 4) * 4 + x % 4];
    return large;
}

// One operation with a 4 x 4 first operand a and 8 x 8 second operand b and output c.
struct SpatialCase
{
    const char* name;
    std::function<void(View a, View b, View c)> run;
    int written; // 0: a, 1: b, 2: c
};

class PrimitiveAndSweepForms : public testing::TestWithParam<SpatialCase>
{
};
} // namespace

// The same operation run once on equal sizes (the vector primitives) and once with the first operand at a quarter
// of the size (the sweep, reading it periodically) gives the same result up to rounding.
TEST_P(PrimitiveAndSweepForms, Agree)
{
    const SpatialCase c = GetParam();
    const std::vector<float> smallA = RandomSamples(41u, 16);
    std::vector<float> b = RandomSamples(42u, 64);
    for (float& value : b)
        value += value < 0 ? -0.5f : 0.5f; // keep divisors away from 0

    std::vector<float> equalA = Tiled(smallA), equalB = b, equalC(64, 0.0f);
    c.run(ViewOf(equalA, 8, 8), ViewOf(equalB, 8, 8), ViewOf(equalC, 8, 8));
    std::vector<float> sweptA = smallA, sweptB = b, sweptC(64, 0.0f);
    c.run(ViewOf(sweptA, 4, 4), ViewOf(sweptB, 8, 8), ViewOf(sweptC, 8, 8));

    const std::vector<float>& equal = c.written == 1 ? equalB : equalC;
    const std::vector<float>& swept = c.written == 1 ? sweptB : sweptC;
    for (int i = 0; i < 64; ++i)
        EXPECT_NEAR(equal[i], swept[i], 1e-5f * std::max(1.0f, std::fabs(equal[i]))) << i;
    if (c.written != 0)
    {
        EXPECT_EQ(smallA, sweptA);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, PrimitiveAndSweepForms,
    testing::Values(SpatialCase{"Multiply", [](View a, View b, View c) { F::Multiply(a, b, c); }, 2},
                    SpatialCase{"MultiplyInPlace", [](View a, View b, View) { F::MultiplyInPlace(a, b); }, 1},
                    SpatialCase{"MultiplyByConstant", [](View a, View, View c) { F::MultiplyByConstant(a, 1.5f, c); },
                                2},
                    SpatialCase{"Square", [](View a, View, View c) { F::Square(a, c); }, 2},
                    SpatialCase{"Divide", [](View a, View b, View c) { F::Divide(a, b, c); }, 2},
                    SpatialCase{"DivideInPlace", [](View a, View b, View) { F::DivideInPlace(a, b); }, 1},
                    SpatialCase{"DivideOrOne", [](View a, View b, View c) { F::DivideOrOne(a, b, c); }, 2},
                    SpatialCase{"MultiplyByExpInto", [](View a, View b, View c) { F::MultiplyByExpInto(a, b, c); }, 2}),
    [](const testing::TestParamInfo<SpatialCase>& info) { return info.param.name; });

TEST(SpatialProcessing, MultiplyByExpWithALargerExponentRaster)
{
    // a is written, so the sweep form needs a smaller second operand: b at 4 x 4 against its tiling at 8 x 8.
    const std::vector<float> a = RandomSamples(43u, 64), smallB = RandomSamples(44u, 16);
    std::vector<float> equalA = a, tiledB = Tiled(smallB), sweptA = a, sweptB = smallB;
    F::MultiplyByExp(ViewOf(equalA, 8, 8), ViewOf(tiledB, 8, 8));
    F::MultiplyByExp(ViewOf(sweptA, 8, 8), ViewOf(sweptB, 4, 4));
    for (int i = 0; i < 64; ++i)
        EXPECT_NEAR(equalA[i], sweptA[i], 1e-6f) << i;
}

TEST(SpatialProcessing, DocumentedValues)
{
    std::vector<float> a = {6, 8}, b = {2, 4};
    F::DivideInPlace(ViewOf(a, 2, 1), ViewOf(b, 2, 1));
    EXPECT_EQ((std::vector<float>{3, 2}), b);
    EXPECT_EQ((std::vector<float>{6, 8}), a);

    std::vector<float> two = {2}, zero = {0}, c = {-1};
    F::MultiplyByExpInto(ViewOf(two, 1, 1), ViewOf(zero, 1, 1), ViewOf(c, 1, 1));
    EXPECT_EQ(2.0f, c[0]);
    EXPECT_EQ(2.0f, two[0]);
    EXPECT_EQ(0.0f, zero[0]);
    F::MultiplyByExp(ViewOf(two, 1, 1), ViewOf(zero, 1, 1));
    EXPECT_EQ(2.0f, two[0]);

    std::vector<float> d = {1, 2};
    F::SubtractConstant(ViewOf(d, 2, 1), 1.0f);
    EXPECT_EQ((std::vector<float>{0, 1}), d);
    F::MultiplyByConstantInPlace(3.0f, ViewOf(d, 2, 1));
    F::SquareInPlace(ViewOf(d, 2, 1));
    EXPECT_EQ((std::vector<float>{0, 9}), d);
    F::ExpInPlace(ViewOf(d, 2, 1));
    EXPECT_FLOAT_EQ(1.0f, d[0]);
    EXPECT_FLOAT_EQ(float(std::exp(9.0)), d[1]);
}

TEST(SpatialProcessing, SmallerOperandRepeatsOverTheWrittenRaster)
{
    const std::vector<float> small = RandomSamples(45u, 16);
    std::vector<float> a = small, b(64, 2.0f);
    F::MultiplyInPlace(ViewOf(a, 4, 4), ViewOf(b, 8, 8));
    const std::vector<float> tiled = Tiled(small);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(2.0f * tiled[i], b[i]) << i;
}

TEST(SpatialProcessing, SharedOperandsFailBeforeWriting)
{
    std::vector<float> a(4, 1.0f), c(4, -1.0f);
    EXPECT_ASSERTION_IN(F::Multiply(ViewOf(a, 2, 2), ViewOf(a, 2, 2), ViewOf(c, 2, 2)),
                        "XSpatialRealProcessingFunctions.cpp");
    EXPECT_ASSERTION_IN(F::DivideInPlace(ViewOf(a, 2, 2), ViewOf(a, 2, 2)), "XSpatialRealProcessingFunctions.cpp");
    EXPECT_ASSERTION_IN(F::MultiplyByExp(ViewOf(c, 2, 2), ViewOf(c, 2, 2)), "XSpatialRealProcessingFunctions.cpp");
    EXPECT_EQ(std::vector<float>(4, -1.0f), c);
    EXPECT_EQ(std::vector<float>(4, 1.0f), a);
}

TEST(SpatialProcessing, ZeroDivisorThrowsAfterWritingEveryElementOnlyInThePrimitiveForm)
{
    std::vector<float> a = {1, 2, 3, 4}, b = {1, 0, 2, 4}, c(4, -1.0f);
    EXPECT_LOCATED_THROW(F::Divide(ViewOf(a, 2, 2), ViewOf(b, 2, 2), ViewOf(c, 2, 2)), WIntelException,
                         "a divide by zero occurred.", "WIntelException.cpp");
    EXPECT_EQ(1.0f, c[0]);
    EXPECT_EQ(std::numeric_limits<float>::infinity(), c[1]);
    EXPECT_EQ(1.5f, c[2]);
    EXPECT_EQ(1.0f, c[3]);

    // With a smaller divisor the sweep runs, leaves infinity and throws nothing.
    std::vector<float> divisor = {0}, big(4, 1.0f), quotient(4);
    F::Divide(ViewOf(big, 2, 2), ViewOf(divisor, 1, 1), ViewOf(quotient, 2, 2));
    EXPECT_EQ(std::vector<float>(4, std::numeric_limits<float>::infinity()), quotient);
}

// Where the divisor is 0 (also -0, also with a dividend of 0) the ratio is 1 in both forms; nothing is thrown and the
// operands are only read.
TEST(SpatialProcessing, ZeroDivisorGivesOneInBothFormsOfDivideOrOne)
{
    std::vector<float> a = {1, 0, 3, 4}, b = {0, -0.0f, 2, 4}, c(4, -1.0f);
    EXPECT_NO_THROW(F::DivideOrOne(ViewOf(a, 2, 2), ViewOf(b, 2, 2), ViewOf(c, 2, 2)));
    EXPECT_EQ((std::vector<float>{1, 1, 1.5f, 1}), c);
    EXPECT_EQ((std::vector<float>{1, 0, 3, 4}), a);
    EXPECT_EQ((std::vector<float>{0, -0.0f, 2, 4}), b);

    // The dividend at 2 x 1 repeats over the 2 x 2 divisor and quotient: the sweep form.
    std::vector<float> smallA = {0, 6}, divisor = {0, 4, 0, 3}, swept(4, -1.0f);
    EXPECT_NO_THROW(F::DivideOrOne(ViewOf(smallA, 2, 1), ViewOf(divisor, 2, 2), ViewOf(swept, 2, 2)));
    EXPECT_EQ((std::vector<float>{1, 1.5f, 1, 2}), swept);
}

namespace
{
// A transfer function of the frequency, even in (u, v).
float Transfer(int u, int v)
{
    return 1.0f / (1.0f + 0.1f * float(u * u + v * v));
}
} // namespace

// With a transfer function of the spectrum's size holding its value in both slots the product runs float by float;
// with a larger one it runs coefficient by coefficient. Both give the same spectrum.
TEST(FrequencyProcessing, PrimitiveAndSweepFormsAgree)
{
    std::vector<float> spectrum = RandomSamples(46u, 64);
    std::vector<float> packed(64), large(256);
    WriteOTFValues(XFFT::XFrequencyHermitian<2>(8, 8, packed.data()), Transfer);
    RealPartToBothSlots(XFFT::XFrequencyHermitian<2>(8, 8, packed.data()),
                        XFFT::XFrequencyHermitian<2>(8, 8, packed.data()));
    WriteOTFValues(XFFT::XFrequencyHermitian<2>(16, 16, large.data()), Transfer);

    std::vector<float> byPrimitive(64), bySweep(64), inPlace = spectrum;
    XFrequencyHermitianProcessingFunctions::Multiply(XFFT::XFrequencyHermitian<2>(8, 8, spectrum.data()),
                                                     XFFT::XFrequencyHermitian<2>(8, 8, packed.data()),
                                                     XFFT::XFrequencyHermitian<2>(8, 8, byPrimitive.data()));
    XFrequencyHermitianProcessingFunctions::Multiply(XFFT::XFrequencyHermitian<2>(8, 8, spectrum.data()),
                                                     XFFT::XFrequencyHermitian<2>(16, 16, large.data()),
                                                     XFFT::XFrequencyHermitian<2>(8, 8, bySweep.data()));
    XFrequencyHermitianMultiply(XFFT::XFrequencyHermitian<2>(16, 16, large.data()),
                                XFFT::XFrequencyHermitian<2>(8, 8, inPlace.data()));
    for (int i = 0; i < 64; ++i)
    {
        EXPECT_FLOAT_EQ(byPrimitive[i], bySweep[i]) << i;
        EXPECT_FLOAT_EQ(byPrimitive[i], inPlace[i]) << i;
    }
}

TEST(FrequencyProcessing, ReadSpectraSmallerThanTheWrittenOneFail)
{
    std::vector<float> small(16, 1.0f), spectrum(64, 2.0f), other(64, 3.0f);
    EXPECT_ASSERTION_IN(XFrequencyHermitianMultiply(XFFT::XFrequencyHermitian<2>(4, 4, small.data()),
                                                    XFFT::XFrequencyHermitian<2>(8, 8, spectrum.data())),
                        "XSweepOperations.cpp");
    EXPECT_ASSERTION_IN(
        XFrequencyHermitianProcessingFunctions::Multiply(XFFT::XFrequencyHermitian<2>(4, 4, small.data()),
                                                         XFFT::XFrequencyHermitian<2>(8, 8, other.data()),
                                                         XFFT::XFrequencyHermitian<2>(8, 8, spectrum.data())),
        "XSweepOperations.cpp");
    EXPECT_EQ(std::vector<float>(64, 2.0f), spectrum);
    EXPECT_ASSERTION_IN(
        XFrequencyHermitianProcessingFunctions::Multiply(XFFT::XFrequencyHermitian<2>(8, 8, spectrum.data()),
                                                         XFFT::XFrequencyHermitian<2>(8, 8, spectrum.data()),
                                                         XFFT::XFrequencyHermitian<2>(8, 8, other.data())),
        "XFrequencyHermitianProcessingFunctions.cpp");
}
