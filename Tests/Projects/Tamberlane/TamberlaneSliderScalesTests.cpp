/*
 * Checks the two mappings between trackbar positions 0 to 1000 and the strengths, which follow
 * (3^t - 1) / 2 of a maximum of 0.2 for luminance and 1.0 for colour, where t is position / 1000.
 * The inverse mappings truncate, so a round trip may land one position lower, and strengths
 * outside the scale, including NaN, clamp to an end. The shown number is the position in tenths,
 * truncated.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "TamberlaneSliderScales.h"
#include "XPSSliderPositionTenth.h"

TEST(TamberlaneSliderScales, StrengthsAlongTheTrackbar)
{
    struct Case
    {
        int position;
        double luminance;
        double colour;
    };
    // (3^t - 1) / 2 x M: t = 0.5 gives (sqrt 3 - 1) / 2 = 0.36603 of the maximum.
    const Case cases[] = {
        {0, 0.0, 0.0},
        {500, 0.2 * 0.3660254, 0.3660254},
        {630, 0.2 * (std::pow(3.0, 0.63) - 1.0) / 2.0, (std::pow(3.0, 0.63) - 1.0) / 2.0},
        {1000, 0.2, 1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.position);
        EXPECT_NEAR(c.luminance, SliderPositionToLuminance(c.position), 1e-7);
        EXPECT_NEAR(c.colour, SliderPositionToColour(c.position), 1e-6);
    }
}

TEST(TamberlaneSliderScales, PositionsAndNumbersForStrengths)
{
    EXPECT_EQ(1000, LuminanceToSliderPosition(0.2f));
    EXPECT_EQ(0, LuminanceToSliderPosition(0.0f));
    // trunc(ln 2 / ln 3 x 1000)
    EXPECT_EQ(630, ColourToSliderPosition(0.5f));
    EXPECT_EQ(1000, ColourToSliderPosition(1.0f));
    // Tenths truncate: 995 gives 99 and 9 gives 0.
    EXPECT_EQ(100, SliderPositionTenth(1000));
    EXPECT_EQ(63, SliderPositionTenth(630));
    EXPECT_EQ(99, SliderPositionTenth(995));
    EXPECT_EQ(0, SliderPositionTenth(9));
}

TEST(TamberlaneSliderScales, EveryPositionComesBackWithinOne)
{
    for (int position = 0; position <= 1000; ++position)
    {
        const int back = ColourToSliderPosition(SliderPositionToColour(position));
        // One lower is allowed, since the inverse truncates and a float strength may fall just
        // below its exact value.
        EXPECT_TRUE(back == position || back == position - 1) << position << " came back as " << back;
    }
}

TEST(TamberlaneSliderScales, StrengthsOutsideTheScaleTakeTheNearerEnd)
{
    EXPECT_EQ(0, LuminanceToSliderPosition(-0.5f));
    EXPECT_EQ(0, ColourToSliderPosition(-2.0f));
    EXPECT_EQ(1000, LuminanceToSliderPosition(5.0f));
    // A NaN strength gives position 0.
    EXPECT_EQ(0, ColourToSliderPosition(std::numeric_limits<float>::quiet_NaN()));
}
