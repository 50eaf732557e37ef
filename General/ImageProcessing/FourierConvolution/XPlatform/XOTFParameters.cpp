/*
 * Holds the blur radius and derives the blur measures from it. IsSameAs compares blur amounts
 * within a tolerance, then the model kind, then the pixel size when both objects are Stokseth
 * models.
 */
#include "XOTFParameters.h"

#include "XStoksethOTFParameters.h"

#include <cmath>

namespace
{
const float kScaleFactor = 40.0f;
// Below this extent the tile margins stop shrinking.
const float kSmallestBlurExtent = 24.0f;
const double kAmountTolerance = 1e-6;
} // namespace

XOTFParameters::XOTFParameters(float radius) : radius(radius)
{
}

XOTFParameters::~XOTFParameters()
{
}

float XOTFParameters::ScaleFactor() const
{
    return kScaleFactor;
}

float XOTFParameters::BlurExtent() const
{
    // The extent is floored at 24: radius 5 gives diameter 10 and an extent of 24, while radius 20
    // gives 40.
    const float diameter = 2.0f * radius;
    // Written so that a NaN diameter falls through to NaN instead of to the floor.
    return diameter < kSmallestBlurExtent ? kSmallestBlurExtent : diameter;
}

float XOTFParameters::Radius() const
{
    return radius;
}

float XOTFParameters::BlurAmount() const
{
    return Radius();
}

bool XOTFParameters::IsStokseth() const
{
    return false;
}

bool XOTFParameters::IsSameAs(const XOTFParameters& other) const
{
    // Written negated so that a NaN amount on either side compares as different.
    if (!(std::fabs(double(BlurAmount()) - double(other.BlurAmount())) < kAmountTolerance))
        return false;
    if (IsStokseth() != other.IsStokseth())
        return false;
    if (!IsStokseth())
        return true;
    // Both objects are known to be Stokseth models at this point, so both downcasts are valid.
    return static_cast<const XStoksethOTFParameters&>(*this).PixelSize() ==
           static_cast<const XStoksethOTFParameters&>(other).PixelSize();
}

bool OTFParametersEqual(const XOTFParameters& a, const XOTFParameters& b)
{
    return a.IsSameAs(b);
}
