/*
 * Holds the four shadow-repair settings and moves them to and from a data holder under the Key
 * values. Describe writes all four. CreateFromDescription reads them back, passes radius and
 * amount through KeptInRange with the defaults as fallbacks, and turns the stored bool into 0 or
 * 1. ScaledForLevel copies the settings and scales only the radius.
 */
#include "XWendlemooreParameters.h"

#include <cmath>

#include "CreateDataHolder.h"
#include "KeptInRange.h"
#include "XAssert.h"
#include "XDataHolder.h"

namespace
{
// The keys are the storage identities of the four fields, so changing a value makes earlier saved
// settings be read from another field or not found.
enum Key
{
    kRadiusKey = 0,
    kAmountKey = 1,
    kThirdValueKey = 2,
    kFlagKey = 3
};
}

const float XWendlemooreParameters::kMaximumRadius = 100.0f;
const float XWendlemooreParameters::kMaximumAmount = 1.0f;

XWendlemooreParameters::XWendlemooreParameters(float radius, float amount, float thirdValue, float flag)
    : radius(radius), amount(amount), thirdValue(thirdValue), flag(flag)
{
}

XWendlemooreParameters XWendlemooreParameters::Defaults()
{
    return XWendlemooreParameters(60.0f, 0.3f, 0.5f, 0.0f);
}

boost::shared_ptr<XDataHolder> XWendlemooreParameters::Describe() const
{
    boost::shared_ptr<XDataHolder> holder = CreateDataHolder();
    XASSERT(holder);
    holder->SetFloat(kRadiusKey, radius);
    holder->SetFloat(kAmountKey, amount);
    holder->SetFloat(kThirdValueKey, thirdValue);
    // Any non-zero flag is saved as true and read back as 1.
    holder->SetBool(kFlagKey, flag != 0.0f);
    return holder;
}

boost::shared_ptr<XSelfDescriber> XWendlemooreParameters::Clone() const
{
    return CloneTyped();
}

boost::shared_ptr<XSelfDescriber> XWendlemooreParameters::CreateFromDescription(const XDataHolder& holder) const
{
    const XWendlemooreParameters defaults = Defaults();
    const float storedRadius = holder.GetFloat(kRadiusKey);
    const float storedAmount = holder.GetFloat(kAmountKey);
    const float storedThirdValue = holder.GetFloat(kThirdValueKey);
    const bool storedFlag = holder.GetBool(kFlagKey);
    // The third value is taken as stored, with no range applied.
    return boost::shared_ptr<XSelfDescriber>(new XWendlemooreParameters(
        KeptInRange(storedRadius, 0.0f, kMaximumRadius, defaults.radius),
        KeptInRange(storedAmount, 0.0f, kMaximumAmount, defaults.amount), storedThirdValue, storedFlag ? 1.0f : 0.0f));
}

boost::shared_ptr<XWendlemooreParameters> XWendlemooreParameters::CloneTyped() const
{
    // The copy carries all four fields, including the third value and the flag.
    return boost::shared_ptr<XWendlemooreParameters>(new XWendlemooreParameters(*this));
}

boost::shared_ptr<XWendlemooreParameters> XWendlemooreParameters::ScaledForLevel(int level) const
{
    boost::shared_ptr<XWendlemooreParameters> scaled = CloneTyped();
    // ldexp multiplies by 2^level: level 0 keeps the radius, and level -2 turns 60 into 15.
    scaled->radius = float(std::ldexp(double(radius), level));
    return scaled;
}

float XWendlemooreParameters::GetRadius() const
{
    return radius;
}

float XWendlemooreParameters::GetAmount() const
{
    return amount;
}

void XWendlemooreParameters::SetRadius(float newRadius)
{
    radius = newRadius;
}

void XWendlemooreParameters::SetAmount(float newAmount)
{
    amount = newAmount;
}

float XWendlemooreParameters::GetThirdValue() const
{
    return thirdValue;
}

float XWendlemooreParameters::GetFlag() const
{
    return flag;
}
