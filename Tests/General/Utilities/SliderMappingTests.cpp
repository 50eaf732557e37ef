#include "XLogarithmicSliderMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// The Deblur mapping is constant data: a static initialiser elsewhere may rely on it (it is not dynamically
// initialised, so no order of initialisation can find it unset).
static_assert(kDeblurSliderMapping.maximum == 40.0f, "the Deblur maximum is constant data");

struct PositionCase
{
    int position;
    double value;
};

class DeblurSlider : public testing::TestWithParam<PositionCase>
{
};
} // namespace

// value = (10^t - 1) x 39.9 / 9 + 0.1 for t = position / 1000.
TEST_P(DeblurSlider, PositionsGiveTheClosedForm)
{
    const PositionCase c = GetParam();
    const float fraction = SliderFractionFromPosition(c.position);
    EXPECT_FLOAT_EQ(float(c.value), kDeblurSliderMapping.ValueFromFraction(fraction));
}

INSTANTIATE_TEST_SUITE_P(Positions, DeblurSlider,
                         testing::Values(PositionCase{0, 0.1},
                                         PositionCase{500, 0.1 + 39.9 * (std::sqrt(10.0) - 1) / 9},
                                         PositionCase{1000, 40.0},
                                         PositionCase{250, 0.1 + 39.9 * (std::pow(10.0, 0.25) - 1) / 9}));

TEST(DeblurSlider, HalfwayIsAbout9Point69AndTheEndsAreExact)
{
    EXPECT_NEAR(9.686, kDeblurSliderMapping.ValueFromFraction(0.5f), 1e-3);
    EXPECT_EQ(0.1f, kDeblurSliderMapping.ValueFromFraction(0.0f));
    EXPECT_EQ(40.0f, kDeblurSliderMapping.ValueFromFraction(1.0f));
}

// The default amount 3.25: t = ln(3.15 x 9 / 39.9 + 1) / ln 10 = 0.2331, shown at position 233 (truncated).
TEST(DeblurSlider, DefaultAmountSitsAtPosition233)
{
    const float fraction = kDeblurSliderMapping.FractionFromValue(3.25f);
    EXPECT_NEAR(std::log(3.15 * 9.0 / 39.9 + 1.0) / std::log(10.0), fraction, 1e-6);
    EXPECT_EQ(233, SliderPositionFromFraction(fraction));
}

// Both directions agree over the whole travel.
TEST(DeblurSlider, FractionFromValueInvertsValueFromFraction)
{
    for (int position = 0; position <= 1000; position += 37)
    {
        const float fraction = SliderFractionFromPosition(position);
        EXPECT_NEAR(fraction, kDeblurSliderMapping.FractionFromValue(kDeblurSliderMapping.ValueFromFraction(fraction)),
                    2e-6)
            << position;
    }
}

// Values outside the range put the slider at its nearer end, values that are not finite
// numbers at its start; without the limit a value below min - (max - min) / (B - 1) = -4.33
// would take the logarithm of a negative number.
TEST(DeblurSlider, ValuesOutsideTheRangeStopAtTheEnds)
{
    for (const float below : {0.05f, 0.0f, -1.0f, -4.4f, -1000.0f, -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
    {
        EXPECT_EQ(0.0f, kDeblurSliderMapping.FractionFromValue(below)) << below;
        EXPECT_EQ(0, SliderPositionFromFraction(kDeblurSliderMapping.FractionFromValue(below))) << below;
    }
    for (const float above : {40.5f, 1e30f, std::numeric_limits<float>::max()})
    {
        EXPECT_EQ(1.0f, kDeblurSliderMapping.FractionFromValue(above)) << above;
        EXPECT_EQ(1000, SliderPositionFromFraction(kDeblurSliderMapping.FractionFromValue(above))) << above;
    }
    EXPECT_EQ(0.0f, kDeblurSliderMapping.FractionFromValue(0.1f));
    EXPECT_EQ(1.0f, kDeblurSliderMapping.FractionFromValue(40.0f));
}

// Threshold at position 500: (2 - 1) x 0.75 / 3 = 0.25, shown as 50 %.
TEST(OtherSliders, ThresholdAndNoiseMappings)
{
    const float half = SliderFractionFromPosition(500);
    EXPECT_FLOAT_EQ(0.25f, kThresholdSliderMapping.ValueFromFraction(half));
    EXPECT_EQ(50, SliderPercentageFromFraction(half));
    EXPECT_FLOAT_EQ(0.2f * (std::sqrt(3.0f) - 1.0f) / 2.0f, kLuminanceNoiseSliderMapping.ValueFromFraction(half));
    EXPECT_FLOAT_EQ(1.0f, kColourNoiseSliderMapping.ValueFromFraction(1.0f));
    EXPECT_EQ(0.0f, kColourNoiseSliderMapping.ValueFromFraction(0.0f));
}

// Positions truncate toward zero, never round.
TEST(SliderPositions, TruncateTowardZero)
{
    EXPECT_EQ(999, SliderPositionFromFraction(0.9999f));
    EXPECT_EQ(233, SliderPositionFromFraction(0.2339f));
    EXPECT_EQ(0, SliderPositionFromFraction(0.0009f));
    EXPECT_EQ(99, SliderPercentageFromFraction(0.999f));
    EXPECT_EQ(0.5f, SliderFractionFromPosition(50, 100));
}
