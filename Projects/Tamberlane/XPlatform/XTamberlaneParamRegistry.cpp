#include "XTamberlaneParamRegistry.h"

#include "CreateDataHolder.h"
#include "XAssert.h"
#include "XDataHolder.h"

namespace
{
enum Key
{
    kLuminanceNoiseKey = 0,
    kColourNoiseKey = 1
};
} // namespace

XTamberlaneParamRegistry::XTamberlaneParamRegistry() : luminanceNoise(0.0f), colourNoise(0.0f)
{
}

XTamberlaneParamRegistry::XTamberlaneParamRegistry(float luminanceNoise, float colourNoise)
    : luminanceNoise(luminanceNoise), colourNoise(colourNoise)
{
}

XTamberlaneParamRegistry::XTamberlaneParamRegistry(const XDataHolder& holder)
    : luminanceNoise(holder.GetFloat(kLuminanceNoiseKey)), colourNoise(holder.GetFloat(kColourNoiseKey))
{
}

boost::shared_ptr<XDataHolder> XTamberlaneParamRegistry::Describe() const
{
    boost::shared_ptr<XDataHolder> holder = CreateDataHolder();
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
