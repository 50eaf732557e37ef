#ifndef TESTFILTERPARAMETERS_H
#define TESTFILTERPARAMETERS_H

#include "XParametersThatCanProvideOTFInformation.h"

// The saved settings: whether the test filter inverts (key 0, bool; default true) and an
// amount that only the dialog shows (key 1, float, 0.0 to 100.0; default 50.0). As the
// parameters of a lens-modelling filter they carry the user's camera selection when the
// document's EXIF data ask for one.
class TestFilterParameters : public XParametersThatCanProvideOTFInformation
{
public:
    explicit TestFilterParameters(bool invert = true, float amount = 50.0f);

    bool Inverts() const;
    void SetInverts(bool invert);

    boost::shared_ptr<XDataHolder> Describe() const override;
    boost::shared_ptr<XSelfDescriber> Clone() const override;
    boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder& description) const override;

private:
    bool invert;
};

#endif
