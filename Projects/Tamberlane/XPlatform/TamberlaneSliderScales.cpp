/*
 * Converts between trackbar positions and the two noise strengths by way of a fraction of the
 * travel. Each conversion goes through the luminance or the colour mapping, so the four functions
 * differ only in mapping and direction.
 */
#include "TamberlaneSliderScales.h"

#include "XLogarithmicSliderMapping.h"

float SliderPositionToLuminance(int position)
{
    return kLuminanceNoiseSliderMapping.ValueFromFraction(SliderFractionFromPosition(position));
}

float SliderPositionToColour(int position)
{
    return kColourNoiseSliderMapping.ValueFromFraction(SliderFractionFromPosition(position));
}

int LuminanceToSliderPosition(float strength)
{
    return SliderPositionFromFraction(kLuminanceNoiseSliderMapping.FractionFromValue(strength));
}

int ColourToSliderPosition(float strength)
{
    return SliderPositionFromFraction(kColourNoiseSliderMapping.FractionFromValue(strength));
}
