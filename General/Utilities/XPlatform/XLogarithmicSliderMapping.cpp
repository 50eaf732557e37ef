#include "XLogarithmicSliderMapping.h"

#include <cmath>

float XLogarithmicSliderMapping::ValueFromFraction(float fraction) const
{
    const double b = base;
    return float((std::pow(b, double(fraction)) - 1.0) * (double(maximum) - double(minimum)) / (b - 1.0) +
                 double(minimum));
}

float XLogarithmicSliderMapping::FractionFromValue(float value) const
{
    long double place = ((long double)value - minimum) / ((long double)maximum - minimum);
    // Written so that NaN lands on 0 too.
    if (!(place > 0.0L))
        place = 0.0L;
    else if (place > 1.0L)
        place = 1.0L;
    return float(std::log(place * ((long double)base - 1.0L) + 1.0L) / std::log((long double)base));
}

float SliderFractionFromPosition(int position, int range)
{
    return float(position) / float(range);
}

int SliderPositionFromFraction(float fraction, int range)
{
    return int(double(range) * double(fraction));
}

int SliderPercentageFromFraction(float fraction)
{
    return SliderPositionFromFraction(fraction, 100);
}
