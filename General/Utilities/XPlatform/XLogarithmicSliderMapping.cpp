/*
 * Converts between slider positions, fractions in [0, 1] and exponentially spread values;
 * FractionFromValue inverts the value curve.
 */
#include "XLogarithmicSliderMapping.h"

#include <cmath>

#include "KeptInRange.h"

float XLogarithmicSliderMapping::ValueFromFraction(float fraction) const
{
    const double b = base;
    // Example: base 10, range 0.1 to 40, fraction 0.5 gives (3.162 - 1) x 39.9 / 9 + 0.1, about
    // 9.69.
    return float((std::pow(b, double(fraction)) - 1.0) * (double(maximum) - double(minimum)) / (b - 1.0) +
                 double(minimum));
}

float XLogarithmicSliderMapping::FractionFromValue(float value) const
{
    const long double place =
        KeptInRange(((long double)value - minimum) / ((long double)maximum - minimum), 0.0L, 1.0L, 0.0L);
    return float(std::log(place * ((long double)base - 1.0L) + 1.0L) / std::log((long double)base));
}

float SliderFractionFromPosition(int position, int range)
{
    return float(position) / float(range);
}

int SliderPositionFromFraction(float fraction, int range)
{
    // Example: 0.9995 x 1000 gives 999, not 1000.
    return int(double(range) * double(fraction));
}

int SliderPercentageFromFraction(float fraction)
{
    return SliderPositionFromFraction(fraction, 100);
}
