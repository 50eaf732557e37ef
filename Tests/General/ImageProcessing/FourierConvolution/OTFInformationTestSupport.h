#ifndef OTFINFORMATIONTESTSUPPORT_H
#define OTFINFORMATIONTESTSUPPORT_H

#include <boost/shared_ptr.hpp>

#include "XParametersThatCanProvideOTFInformation.h"

// A product's parameters: the base with the self-description of a product.
class ProductParameters : public XParametersThatCanProvideOTFInformation
{
public:
    explicit ProductParameters(float amount);
    boost::shared_ptr<XDataHolder> Describe() const override;
    boost::shared_ptr<XSelfDescriber> Clone() const override;
    boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder& holder) const override;
};

// Points the user's application-data folder at an empty folder of the test program's own
// and removes the shared "LastCamera" key while the program runs; a camera file, when
// given, is put beside the test program (where a plug-in's own file is looked for).
void UseCameraFileBesideTheProgram(const char* cameraFile);

#endif
