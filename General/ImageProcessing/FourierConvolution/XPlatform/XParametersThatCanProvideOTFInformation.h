#ifndef XPARAMETERSTHATCANPROVIDEOTFINFORMATION_H
#define XPARAMETERSTHATCANPROVIDEOTFINFORMATION_H

#include <boost/shared_ptr.hpp>

#include "XOTFParameters.h"
#include "XSelfDescriber.h"

// The parameters of a product that filters with an OTF: for every processing level they yield the OTF model and
// its parameters at that level.
class XParametersThatCanProvideOTFInformation : public XSelfDescriber
{
public:
    ~XParametersThatCanProvideOTFInformation() override;

    // The OTF parameters of the full image: GetOTFParametersForLevel(0).
    virtual boost::shared_ptr<XOTFParameters> GetOTFParameters() const;
    // The OTF parameters at a level (0 or below), a new object per call.
    virtual boost::shared_ptr<XOTFParameters> GetOTFParametersForLevel(int level) const = 0;
};

#endif
