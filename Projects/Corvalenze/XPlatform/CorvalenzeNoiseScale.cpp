#include "CorvalenzeNoiseScale.h"

namespace
{
// The strength at the end of the trackbar is 1 / kNoiseDivisor.
const double kNoiseDivisor = 9.0;
// The number box shows tenths of the trackbar's travel.
const double kShownPerFraction = 10.0;
}

float NoiseFromSliderFraction(float fraction)
{
    return float(fraction / kNoiseDivisor);
}

int SliderPositionFromNoise(float noise, int range)
{
    const float fraction = float(noise * kNoiseDivisor);
    return int(double(range) * double(fraction));
}

float NoiseShown(float noise)
{
    return float(noise * kNoiseDivisor * kShownPerFraction);
}
