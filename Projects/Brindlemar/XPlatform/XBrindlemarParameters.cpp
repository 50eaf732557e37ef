#include "XBrindlemarParameters.h"

#include "CreateDataHolder.h"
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
}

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
    return boost::shared_ptr<XSelfDescriber>(new XBrindlemarParameters(
        holder.GetFloat(kAmountKey), holder.GetFloat(kThresholdKey), holder.GetFloat(kSecondAmountKey)));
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
