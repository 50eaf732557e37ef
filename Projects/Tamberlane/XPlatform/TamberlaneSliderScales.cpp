#include "TamberlaneSliderScales.h"

#include <algorithm>
#include <cmath>

namespace
{
    const double kBase = 3.0;
    const float kLuminanceMaximum = 0.2f;
    const float kColourMaximum = 1.0f;
    const double kPositionFraction = 0.001;
    const double kPositions = 1000.0;

    float StrengthAt(int position, float maximum)
    {
        return float((std::pow(kBase, position * kPositionFraction) - 1.0) * maximum / (kBase - 1.0));
    }

    int PositionOf(float strength, float maximum)
    {
        const long double fraction =
            std::log((long double)strength * (kBase - 1.0) / maximum + 1.0L) / std::log((long double)kBase);
        // Below 0 the logarithm has no value, and a NaN would truncate to anything.
        if (!(fraction > 0.0L))
            return 0;
        return int(std::min(fraction, 1.0L) * kPositions);
    }
}

float SliderPositionToLuminance(int position)
{
    return StrengthAt(position, kLuminanceMaximum);
}

float SliderPositionToColour(int position)
{
    return StrengthAt(position, kColourMaximum);
}

int LuminanceToSliderPosition(float strength)
{
    return PositionOf(strength, kLuminanceMaximum);
}

int ColourToSliderPosition(float strength)
{
    return PositionOf(strength, kColourMaximum);
}

int SliderPositionShown(int position)
{
    return position / 10;
}
