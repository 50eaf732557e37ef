#include "OrvistrandSliderScales.h"

namespace
{
// The step of the radius: the float nearest to 0.1, widened exactly.
const double kRadiusStep = double(0.1f);
}

float RadiusFromSliderPosition(int position)
{
    return float(position * kRadiusStep);
}

int SliderPositionFromRadius(float radius)
{
    return int(double(radius) * 10.0);
}

int RadiusShown(float radius)
{
    return int(radius);
}
