#include "XParametersThatCanProvideOTFInformation.h"

XParametersThatCanProvideOTFInformation::~XParametersThatCanProvideOTFInformation()
{
}

boost::shared_ptr<XOTFParameters> XParametersThatCanProvideOTFInformation::GetOTFParameters() const
{
    return GetOTFParametersForLevel(0);
}
