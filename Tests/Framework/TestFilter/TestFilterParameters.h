#ifndef TESTFILTERPARAMETERS_H
#define TESTFILTERPARAMETERS_H

#include "XSelfDescriber.h"

// The saved settings: whether the test filter inverts (key 0, bool; default true) and an
// amount that only the dialog shows (key 1, float, 0.0 to 100.0; default 50.0).
class TestFilterParameters : public XSelfDescriber
{
public:
    explicit TestFilterParameters(bool invert = true, float amount = 50.0f);

    bool Inverts() const;
    void SetInverts(bool invert);
    float GetAmount() const;
    void SetAmount(float amount);

    boost::shared_ptr<XDataHolder> Describe() const override;
    boost::shared_ptr<XSelfDescriber> Clone() const override;
    boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder& description) const override;

private:
    bool invert;
    float amount;
};

#endif
