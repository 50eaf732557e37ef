#include "OTFTileSize.h"
#include "XAssertionFailedException.h"
#include "XOTFParameters.h"
#include "XStoksethOTFParameters.h"

#include "LocatedFailure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
struct PlainCase
{
    float radius;
    float extent;
};

class PlainModel : public testing::TestWithParam<PlainCase>
{
};
} // namespace

// The extent is the disc's diameter 2r, never below 24; the amount is the radius value itself.
TEST_P(PlainModel, ExtentIsTwiceTheRadiusWithAFloorOf24)
{
    const XOTFParameters parameters(GetParam().radius);
    EXPECT_EQ(GetParam().extent, parameters.BlurExtent());
    EXPECT_EQ(GetParam().radius, parameters.BlurAmount());
    EXPECT_EQ(40.0f, parameters.ScaleFactor());
    EXPECT_FALSE(parameters.IsStokseth());
}

INSTANTIATE_TEST_SUITE_P(Radii, PlainModel,
                         testing::Values(PlainCase{3.25f, 24.0f}, PlainCase{0.0f, 24.0f}, PlainCase{12.0f, 24.0f},
                                         PlainCase{12.5f, 25.0f}, PlainCase{20.0f, 40.0f}, PlainCase{40.0f, 80.0f}));

TEST(PlainModel, NaNRadiusGivesNaNExtent)
{
    EXPECT_TRUE(std::isnan(XOTFParameters(std::numeric_limits<float>::quiet_NaN()).BlurExtent()));
}

// p = 5 um, N = 2.8: S = ((80 - 12) / 2.8 - 0.9) x 10/9; at r = 40 the amount equals S and the extent, exactly 80 in
// exact arithmetic, is 79.99999... with the float constants and truncates to 79.
TEST(StoksethModel, SliderMaximumGivesExtent79)
{
    const XStoksethOTFParameters parameters(40.0f, 2.8f, 0.000005f);
    const double exactScale = ((80.0 - 12.0) / 2.8 - 0.9) * 10.0 / 9.0;
    EXPECT_NEAR(exactScale, parameters.ScaleFactor(), 2e-5);
    EXPECT_NEAR(25.984, parameters.ScaleFactor(), 1e-3);
    EXPECT_FLOAT_EQ(parameters.ScaleFactor(), parameters.BlurAmount());
    EXPECT_EQ(79.0f, parameters.BlurExtent());
    EXPECT_TRUE(parameters.IsStokseth());
    EXPECT_EQ(2.8f, parameters.FNumber());
    EXPECT_EQ(0.000005f, parameters.PixelSize());
    EXPECT_EQ(40.0f, parameters.Radius());
}

// The extent is linear in r: at r = 0 it is (0.9 N + 12) x 5 um / p, truncated.
TEST(StoksethModel, ExtentAtZeroRadiusAndHalfway)
{
    EXPECT_EQ(14.0f, XStoksethOTFParameters(0.0f, 2.8f, 0.000005f).BlurExtent()); // 14.52
    const XStoksethOTFParameters half(20.0f, 2.8f, 0.000005f);
    const double expected = ((0.9 * half.BlurAmount() + 0.9) * 2.8 + 12.0) * 5.0 / 5.0;
    EXPECT_EQ(std::trunc(expected), half.BlurExtent());
    EXPECT_NEAR(half.ScaleFactor() / 2.0, half.BlurAmount(), 1e-5);
}

TEST(StoksethModel, ExtentOfNonPhysicalOpticsFailsAnAssertion)
{
    EXPECT_ASSERTION_IN(XStoksethOTFParameters(3.0f, 2.8f, 0.0f).BlurExtent(), "XStoksethOTFParameters.cpp");
    EXPECT_ASSERTION_IN(XStoksethOTFParameters(std::numeric_limits<float>::quiet_NaN(), 2.8f, 5e-6f).BlurExtent(),
                        "XStoksethOTFParameters.cpp");
}

namespace
{
struct SameAsCase
{
    const char* name;
    const XOTFParameters* a;
    const XOTFParameters* b;
    bool same;
};

// At r = 0 every Stokseth model has amount 0, whatever its f-number and pixel size.
const XStoksethOTFParameters kStokseth28(0.0f, 2.8f, 0.000005f);
const XStoksethOTFParameters kStokseth8(0.0f, 8.0f, 0.000005f);
const XStoksethOTFParameters kStokseth28OtherPixel(0.0f, 2.8f, 0.000006f);
const XOTFParameters kDiscZero(0.0f);
const XOTFParameters kDisc(3.25f);
const XOTFParameters kDiscCloseBy(3.2500002f);
const XOTFParameters kDiscFurther(3.25001f);

class SameAs : public testing::TestWithParam<SameAsCase>
{
};
} // namespace

TEST_P(SameAs, ComparesAmountModelAndPixelSizeButNotFNumber)
{
    const SameAsCase c = GetParam();
    EXPECT_EQ(c.same, c.a->IsSameAs(*c.b));
    EXPECT_EQ(c.same, c.b->IsSameAs(*c.a));
    EXPECT_EQ(c.same, OTFParametersEqual(*c.a, *c.b));
}

INSTANTIATE_TEST_SUITE_P(Pairs, SameAs,
                         testing::Values(SameAsCase{"DiscItself", &kDisc, &kDisc, true},
                                         SameAsCase{"DiscAmountsWithinTolerance", &kDisc, &kDiscCloseBy, true},
                                         SameAsCase{"DiscAmountsApart", &kDisc, &kDiscFurther, false},
                                         SameAsCase{"StoksethFNumbersDiffer", &kStokseth28, &kStokseth8, true},
                                         SameAsCase{"StoksethPixelSizesDiffer", &kStokseth28, &kStokseth28OtherPixel,
                                                    false},
                                         SameAsCase{"DiscAndStoksethOfTheSameAmount", &kDiscZero, &kStokseth28, false}),
                         [](const testing::TestParamInfo<SameAsCase>& info) { return std::string(info.param.name); });

// The corners of the optics real cameras have (f/0.5 ... f/128, pixels of 0.5 ... 30 micrometres) that tiles hold:
// the blur fits at every amount of the Deblur trackbar (0.1 ... 40) and at every coarser level. Smaller pixels
// behind the same lenses do not fit at the smallest amount, where the blur is widest: (0.9 N + 12) x 5 micrometres
// / p, 318 pixels for the held corners below and 345 and more for the others.
TEST(StoksethModel, TilesHoldTheCornersOfRealOptics)
{
    const struct
    {
        float pixelSize;
        float fNumber;
    } held[] = {{0.5e-6f, 0.5f}, {0.5e-6f, 22.0f}, {2e-6f, 128.0f}, {30e-6f, 0.5f}, {30e-6f, 128.0f}},
      notHeld[] = {{0.5e-6f, 25.0f}, {1.8e-6f, 128.0f}, {0.5e-6f, 128.0f}};
    for (const auto& corner : held)
        for (const float amount : {0.1f, 1.0f, 3.25f, 20.0f, 40.0f})
            for (const int level : {0, -1, -3})
            {
                SCOPED_TRACE(testing::Message() << corner.pixelSize << " m at f/" << corner.fNumber << ", amount "
                                                << amount << ", level " << level);
                const float scale = std::ldexp(1.0f, level);
                const XStoksethOTFParameters parameters(amount * scale, corner.fNumber, corner.pixelSize / scale);
                EXPECT_TRUE(OTFTileCanHold(parameters));
                EXPECT_NO_THROW(OTFTileSize(parameters));
            }
    for (const auto& corner : notHeld)
        EXPECT_FALSE(OTFTileCanHold(XStoksethOTFParameters(0.1f, corner.fNumber, corner.pixelSize)))
            << corner.pixelSize << " m at f/" << corner.fNumber;
}
