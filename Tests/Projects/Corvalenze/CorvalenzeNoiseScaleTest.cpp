/*
 * Checks that the slider fraction, the noise strength and the number shown agree. A full slider
 * gives a strength of one ninth, and the shown number is that strength times 90.
 */
#include <gtest/gtest.h>

#include "CorvalenzeNoiseScale.h"

namespace
{
// Slider positions run from 0 to 1000. For example, 183 gives the fraction 0.183, a strength of
// 0.183 / 9 and a shown 1.83.
const int kRange = 1000;
}

TEST(CorvalenzeNoiseScale, PositionsStrengthsAndTheNumberShown)
{
    struct Case
    {
        int position;
        float noise;
        float shown;
    };
    const Case cases[] = {
        {0, 0.0f, 0.0f},
        {1000, 1.0f / 9.0f, 10.0f},
        {500, 0.5f / 9.0f, 5.0f},
        {183, 0.183f / 9.0f, 1.83f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.position);
        const float noise = NoiseFromSliderFraction(float(c.position) / float(kRange));
        EXPECT_FLOAT_EQ(c.noise, noise);
        EXPECT_FLOAT_EQ(c.shown, NoiseShown(noise));
        // Truncation may bring a position back one lower, never higher.
        const int back = SliderPositionFromNoise(noise, kRange);
        EXPECT_TRUE(back == c.position || back == c.position - 1) << back;
    }
}

TEST(CorvalenzeNoiseScale, TheDefaultStrengthOpensAt183AndShows18)
{
    // 0.0204 × 9 is the float 0.1836; 183.6 truncates.
    EXPECT_EQ(183, SliderPositionFromNoise(0.0204f, kRange));
    EXPECT_NEAR(1.836f, NoiseShown(0.0204f), 1e-6f);
}
