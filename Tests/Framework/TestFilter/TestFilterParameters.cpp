/*
 * Keeps the test filter's invert flag beside the amount held by the base class, and turns both
 * into a data holder under keys 0 and 1 and back. CreateFromDescription builds a new object from a
 * description, taking the amount of the object it is called on when key 1 is absent.
 */
#include "TestFilterParameters.h"

#include "CreateDataHolder.h"
#include "XDataHolder.h"

namespace
{
const int kInvertKey = 0;
const int kAmountKey = 1;
}

// The amount goes to the base class, which GetAmount reads back; only the invert flag lives here.
TestFilterParameters::TestFilterParameters(bool invert, float amount)
    : XParametersThatCanProvideOTFInformation(amount), invert(invert)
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

boost::shared_ptr<XDataHolder> TestFilterParameters::Describe() const
{
    boost::shared_ptr<XDataHolder> description = CreateDataHolder();
    description->SetBool(kInvertKey, invert);
    description->SetFloat(kAmountKey, GetAmount());
    return description;
}

boost::shared_ptr<XSelfDescriber> TestFilterParameters::Clone() const
{
    // The copy keeps both the invert flag and the base class's amount.
    return boost::shared_ptr<XSelfDescriber>(new TestFilterParameters(*this));
}

boost::shared_ptr<XSelfDescriber> TestFilterParameters::CreateFromDescription(const XDataHolder& description) const
{
    // Settings saved before the amount existed keep the default amount.
    const float savedAmount = description.HasKey(kAmountKey) ? description.GetFloat(kAmountKey) : GetAmount();
    // Key 0 has no fallback, so a description must carry it as a bool. For example, a description
    // holding only key 0 = false, read through a default-built object, gives invert false and
    // amount 50.0.
    return boost::shared_ptr<XSelfDescriber>(new TestFilterParameters(description.GetBool(kInvertKey), savedAmount));
}
