/*
 * Holds the two noise strengths, writes them into a data holder under keys 0 and 1, and rebuilds
 * them from one, keeping each read value within its trackbar's range. Clone copies this registry
 * and CreateFromDescription reads a holder, and both return a new registry behind a shared
 * pointer, so the dialog can edit its copy without touching the original.
 */
#include "XTamberlaneParamRegistry.h"

#include "CreateDataHolder.h"
#include "KeptInRange.h"
#include "XAssert.h"
#include "XDataHolder.h"
#include "XLogarithmicSliderMapping.h"

namespace
{
// Describe writes these keys and the holder constructor reads them, so changing a value would load
// saved settings into the wrong strength or fail to find them.
enum Key
{
    kLuminanceNoiseKey = 0,
    kColourNoiseKey = 1
};

// Both strengths start at none.
const float kDefaultStrength = 0.0f;

// A stored strength where its trackbar can set it.
float KeptOnSlider(float strength, const XLogarithmicSliderMapping& slider)
{
    // The default is what KeptInRange answers for a value it cannot keep, such as not a number.
    return KeptInRange(strength, slider.minimum, slider.maximum, kDefaultStrength);
}
} // namespace

XTamberlaneParamRegistry::XTamberlaneParamRegistry() : luminanceNoise(kDefaultStrength), colourNoise(kDefaultStrength)
{
}

XTamberlaneParamRegistry::XTamberlaneParamRegistry(float luminanceNoise, float colourNoise)
    : luminanceNoise(luminanceNoise), colourNoise(colourNoise)
{
}

// If a key is missing, GetFloat throws before construction ends, so no half-read registry ever
// exists.
XTamberlaneParamRegistry::XTamberlaneParamRegistry(const XDataHolder& holder)
    : luminanceNoise(KeptOnSlider(holder.GetFloat(kLuminanceNoiseKey), kLuminanceNoiseSliderMapping)),
      colourNoise(KeptOnSlider(holder.GetFloat(kColourNoiseKey), kColourNoiseSliderMapping))
{
}

boost::shared_ptr<XDataHolder> XTamberlaneParamRegistry::Describe() const
{
    boost::shared_ptr<XDataHolder> holder = CreateDataHolder();
    // The writes below dereference the holder, so a null one is stopped here.
    XASSERT(holder);
    holder->SetFloat(kLuminanceNoiseKey, luminanceNoise);
    holder->SetFloat(kColourNoiseKey, colourNoise);
    return holder;
}

boost::shared_ptr<XSelfDescriber> XTamberlaneParamRegistry::Clone() const
{
    return boost::shared_ptr<XSelfDescriber>(new XTamberlaneParamRegistry(*this));
}

boost::shared_ptr<XSelfDescriber> XTamberlaneParamRegistry::CreateFromDescription(const XDataHolder& holder) const
{
    return boost::shared_ptr<XSelfDescriber>(new XTamberlaneParamRegistry(holder));
}

float XTamberlaneParamRegistry::GetLuminanceNoise() const
{
    return luminanceNoise;
}

float XTamberlaneParamRegistry::GetColourNoise() const
{
    return colourNoise;
}

void XTamberlaneParamRegistry::SetLuminanceNoise(float strength)
{
    luminanceNoise = strength;
}

void XTamberlaneParamRegistry::SetColourNoise(float strength)
{
    colourNoise = strength;
}
