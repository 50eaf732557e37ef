#ifndef XLOGARITHMICSLIDERMAPPING_H
#define XLOGARITHMICSLIDERMAPPING_H

// A slider whose value grows exponentially along its travel, so that small values get most of it:
// value = (B^t - 1) (max - min) / (B - 1) + min for the slider fraction t in [0, 1]. The constants are stored as
// floats in the order base, maximum, minimum; a mapping is constant data, usable from any static initialiser.
struct XLogarithmicSliderMapping
{
    float base;
    float maximum;
    float minimum;

    // The value at fraction t (0 gives the minimum, 1 the maximum), computed in double precision.
    float ValueFromFraction(float fraction) const;
    // The fraction at which the slider shows a value, computed in extended precision. The value's place in the
    // range is kept within [0, 1] first (KeptInRange.h; not a number: 0): a value outside the range puts the
    // slider at its end instead of taking the logarithm of a number <= 0.
    float FractionFromValue(float value) const;
};

// Deblur (focus repair) and Blur (blur synthesis): B 10, 0.1 ... 40.
constexpr XLogarithmicSliderMapping kDeblurSliderMapping = {10.0f, 40.0f, 0.1f};
// Threshold (focus repair): B 4, 0 ... 0.75.
constexpr XLogarithmicSliderMapping kThresholdSliderMapping = {4.0f, 0.75f, 0.0f};
// Luminance noise (noise reduction): B 3, 0 ... 0.2.
constexpr XLogarithmicSliderMapping kLuminanceNoiseSliderMapping = {3.0f, 0.2f, 0.0f};
// Colour noise (noise reduction): B 3, 0 ... 1.
constexpr XLogarithmicSliderMapping kColourNoiseSliderMapping = {3.0f, 1.0f, 0.0f};

// The number of positions of every strength slider.
const int kSliderRange = 1000;

// The fraction of a slider position: position / range, both as floats.
float SliderFractionFromPosition(int position, int range = kSliderRange);
// The position that shows a fraction: trunc(range x fraction), truncated toward zero, never rounded.
int SliderPositionFromFraction(float fraction, int range = kSliderRange);
// The fraction as a whole percentage, truncated: trunc(100 x fraction).
int SliderPercentageFromFraction(float fraction);

#endif
