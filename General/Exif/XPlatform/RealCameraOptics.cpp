/*
 * Checks f-numbers and pixel sizes against inclusive ranges, so f/0.5, f/128, 0.5 and 30
 * micrometres all count as real.
 */
#include "RealCameraOptics.h"

namespace
{
const float kFastestFNumber = 0.5f;
const float kSlowestFNumber = 128.0f;
const float kSmallestPixelSize = 0.5e-6f;
const float kLargestPixelSize = 30e-6f;

// Written so that a NaN lies outside.
bool IsWithin(float value, float low, float high)
{
    return value >= low && value <= high;
}
}

bool IsRealFNumber(float fNumber)
{
    return IsWithin(fNumber, kFastestFNumber, kSlowestFNumber);
}

bool IsRealPixelSize(float metres)
{
    return IsWithin(metres, kSmallestPixelSize, kLargestPixelSize);
}
