#include "XStoksethOTFParameters.h"

#include "XAssert.h"

#include <cmath>
#include <cstdint>

namespace
{
// The constants are the stored floats; the expressions are evaluated in double precision.
const float kMetresToMicrometres = 1000000.0f;
const float kMicrometre = 0.000001f;
const float kTenNinths = 1.1111111f;
} // namespace

XStoksethOTFParameters::XStoksethOTFParameters(float radius, float fNumber, float pixelSize)
    : XOTFParameters(radius), fNumber(fNumber), pixelSize(pixelSize)
{
}

float XStoksethOTFParameters::ScaleFactor() const
{
    const double largestExtent =
        40.0 * 2.0 * double(pixelSize) * double(kMetresToMicrometres) * double(0.4f) * double(0.5f);
    return float(((largestExtent - 12.0) / double(fNumber) - double(0.9f)) * double(kTenNinths));
}

float XStoksethOTFParameters::BlurExtent() const
{
    const double amount = BlurAmount();
    const double extent = ((double(0.9f) * amount + double(0.9f)) * double(fNumber) + 12.0) * 2.0 * double(2.5f) *
                          double(kMicrometre) / double(pixelSize);
    // Converting a value outside the 32-bit range (or not finite) to an integer is undefined; such parameters (a
    // pixel size or f-number that is not physical) have no extent.
    XASSERT(std::fabs(extent) < 2147483648.0);
    const std::int32_t truncated = std::int32_t(extent);
    return float(std::uint32_t(truncated));
}

float XStoksethOTFParameters::BlurAmount() const
{
    return float(double(Radius()) / (40.0 / double(ScaleFactor())));
}

bool XStoksethOTFParameters::IsStokseth() const
{
    return true;
}

float XStoksethOTFParameters::FNumber() const
{
    return fNumber;
}

float XStoksethOTFParameters::PixelSize() const
{
    return pixelSize;
}
