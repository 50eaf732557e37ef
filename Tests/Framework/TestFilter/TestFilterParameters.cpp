#include "TestFilterParameters.h"

#include "CreateDataHolder.h"
#include "XDataHolder.h"

namespace
{
const int kInvertKey = 0;
const int kAmountKey = 1;
}

TestFilterParameters::TestFilterParameters(bool invert, float amount)
    : invert(invert), amount(amount)
{
}

bool TestFilterParameters::Inverts() const
{
    return invert;
}

void TestFilterParameters::SetInverts(bool newInvert)
{
    invert = newInvert;
}

float TestFilterParameters::GetAmount() const
{
    return amount;
}

void TestFilterParameters::SetAmount(float newAmount)
{
    amount = newAmount;
}

boost::shared_ptr<XDataHolder> TestFilterParameters::Describe() const
{
    boost::shared_ptr<XDataHolder> description = CreateDataHolder();
    description->SetBool(kInvertKey, invert);
    description->SetFloat(kAmountKey, amount);
    return description;
}

boost::shared_ptr<XSelfDescriber> TestFilterParameters::Clone() const
{
    return boost::shared_ptr<XSelfDescriber>(new TestFilterParameters(*this));
}

boost::shared_ptr<XSelfDescriber> TestFilterParameters::CreateFromDescription(const XDataHolder& description) const
{
    // Settings saved before the amount existed keep the default amount.
    const float savedAmount = description.HasKey(kAmountKey) ? description.GetFloat(kAmountKey) : amount;
    return boost::shared_ptr<XSelfDescriber>(new TestFilterParameters(description.GetBool(kInvertKey), savedAmount));
}
