/*
 * Checks the conversions between slider positions and the radius and amount settings. Radius is a
 * tenth of the position, and amount is the position over the range. Each way back to a position or
 * to a shown whole number truncates, so float storage can lower a value by one.
 */
#include <gtest/gtest.h>

#include "OrvistrandSliderScales.h"
#include "XLogarithmicSliderMapping.h"
#include "XPSSliderPositionTenth.h"

namespace
{
// This range is passed to the fraction functions, so position 1000 gives amount 1.
const int kRange = 1000;
}

TEST(OrvistrandSliderScales, RadiusFromPositionAndTheNumbersShown)
{
    struct Case
    {
        int position;
        float radius;
        int shownAfterArrow;
        int shownWhileMoving;
    };
    // 605 gives radius 60.5, but both shown numbers truncate to 60; 1 shows 0 and 999 shows 99.
    const Case cases[] = {
        {0, 0.0f, 0, 0}, {600, 60.0f, 60, 60}, {605, 60.5f, 60, 60},
        {1, 0.1f, 0, 0}, {999, 99.9f, 99, 99}, {1000, 100.0f, 100, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.position);
        const float radius = RadiusFromSliderPosition(c.position);
        EXPECT_FLOAT_EQ(c.radius, radius);
        EXPECT_EQ(c.shownAfterArrow, RadiusShown(radius));
        EXPECT_EQ(c.shownWhileMoving, SliderPositionTenth(c.position));
    }
}

TEST(OrvistrandSliderScales, RadiusToPositionTruncates)
{
    EXPECT_EQ(600, SliderPositionFromRadius(60.0f));
    EXPECT_EQ(605, SliderPositionFromRadius(60.5f));
    EXPECT_EQ(1000, SliderPositionFromRadius(100.0f));
    EXPECT_EQ(0, SliderPositionFromRadius(0.0f));
    // 33.37 is 33.369998... as a float: 333.69998 truncates to 333.
    EXPECT_EQ(333, SliderPositionFromRadius(33.37f));
}

TEST(OrvistrandSliderScales, AmountBothWaysAndItsPercent)
{
    struct Case
    {
        int position;
        float amount;
        int percent;
    };
    // 0.29 is stored as 0.28999999...: its percent truncates to 28 and it opens at 289.
    const Case fromPosition[] = {
        {0, 0.0f, 0}, {300, 0.3f, 30}, {290, 0.29f, 28}, {1000, 1.0f, 100}, {1, 0.001f, 0},
    };
    for (const Case& c : fromPosition)
    {
        SCOPED_TRACE(c.position);
        const float amount = SliderFractionFromPosition(c.position, kRange);
        // Compared exactly: position 290 over 1000 must give the same float as the literal 0.29.
        EXPECT_EQ(c.amount, amount);
        EXPECT_EQ(c.percent, SliderPercentageFromFraction(amount));
    }
    EXPECT_EQ(300, SliderPositionFromFraction(0.3f, kRange));
    EXPECT_EQ(289, SliderPositionFromFraction(0.29f, kRange));
    EXPECT_EQ(1000, SliderPositionFromFraction(1.0f, kRange));
    EXPECT_EQ(0, SliderPositionFromFraction(0.0f, kRange));
}
