#ifndef TESTFILTERPARAMETERS_H
#define TESTFILTERPARAMETERS_H

#include "XSelfDescriber.h"

// One saved setting: whether the test filter inverts (key 0, bool; default true).
class TestFilterParameters : public XSelfDescriber
{
public:
    explicit TestFilterParameters(bool invert = true);

    bool Inverts() const;
    void SetInverts(bool invert);

    boost::shared_ptr<XDataHolder> Describe() const override;
    boost::shared_ptr<XSelfDescriber> Clone() const override;
    boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder& description) const override;

private:
    bool invert;
};

#endif
