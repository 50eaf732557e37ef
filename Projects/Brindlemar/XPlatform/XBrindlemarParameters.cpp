#include "XBrindlemarParameters.h"

#include "CreateDataHolder.h"
#include "KeptInRange.h"
#include "XAssert.h"
#include "XDataHolder.h"
#include "XLogarithmicSliderMapping.h"

namespace
{
enum Key
{
    kAmountKey = 0,
    kThresholdKey = 1,
    kSecondAmountKey = 2
};

const float kDefaultAmount = 3.25f;
const float kDefaultThreshold = 0.0f;
const float kDefaultSecondAmount = 0.0204f;

// A stored value as the logarithmic slider that sets it can set it.
float KeptOnSlider(float value, const XLogarithmicSliderMapping& slider, float fallback)
{
    return KeptInRange(value, slider.minimum, slider.maximum, fallback);
}
}

// The blur synthesis's Noise slider covers a ninth of full scale.
const float XBrindlemarParameters::kLargestSecondAmount = 1.0f / 9.0f;

XBrindlemarParameters::XBrindlemarParameters()
    : XParametersThatCanProvideOTFInformation(kDefaultAmount), threshold(kDefaultThreshold),
      secondAmount(kDefaultSecondAmount)
{
}

XBrindlemarParameters::XBrindlemarParameters(float amount, float threshold, float secondAmount)
    : XParametersThatCanProvideOTFInformation(amount), threshold(threshold), secondAmount(secondAmount)
{
}

boost::shared_ptr<XDataHolder> XBrindlemarParameters::Describe() const
{
    boost::shared_ptr<XDataHolder> holder = CreateDataHolder();
    XASSERT(holder);
    holder->SetFloat(kThresholdKey, threshold);
    holder->SetFloat(kSecondAmountKey, secondAmount);
    holder->SetFloat(kAmountKey, GetAmount());
    return holder;
}

boost::shared_ptr<XSelfDescriber> XBrindlemarParameters::Clone() const
{
    return boost::shared_ptr<XSelfDescriber>(new XBrindlemarParameters(*this));
}

boost::shared_ptr<XSelfDescriber> XBrindlemarParameters::CreateFromDescription(const XDataHolder& holder) const
{
    // An edited or damaged store may hold anything: a negative amount would turn the picture black, one above
    // the slider's end would ask for tiles larger than any the filters make.
    return boost::shared_ptr<XSelfDescriber>(new XBrindlemarParameters(
        KeptOnSlider(holder.GetFloat(kAmountKey), kDeblurSliderMapping, kDefaultAmount),
        KeptOnSlider(holder.GetFloat(kThresholdKey), kThresholdSliderMapping, kDefaultThreshold),
        KeptInRange(holder.GetFloat(kSecondAmountKey), 0.0f, kLargestSecondAmount, kDefaultSecondAmount)));
}

void XBrindlemarParameters::SliderFractionToLogValue(float fraction)
{
    SetAmount(kDeblurSliderMapping.ValueFromFraction(fraction));
}

float XBrindlemarParameters::LogValueToSliderFraction() const
{
    return kDeblurSliderMapping.FractionFromValue(GetAmount());
}

float XBrindlemarParameters::GetThreshold() const
{
    return threshold;
}

void XBrindlemarParameters::SetThreshold(float value)
{
    threshold = value;
}

float XBrindlemarParameters::GetSecondAmount() const
{
    return secondAmount;
}

void XBrindlemarParameters::SetSecondAmount(float value)
{
    secondAmount = value;
}
