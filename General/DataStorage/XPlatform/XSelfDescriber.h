#ifndef XSELFDESCRIBER_H
#define XSELFDESCRIBER_H

#include <boost/shared_ptr.hpp>

class XDataHolder;

// Base of every parameter class that is saved between runs. The class fixes
// its keys and value types; Describe writes them and CreateFromDescription
// reads the same keys with the same types.
class XSelfDescriber
{
public:
    virtual ~XSelfDescriber();

    // A new holder (CreateDataHolder) with every persistent value.
    virtual boost::shared_ptr<XDataHolder> Describe() const = 0;

    virtual boost::shared_ptr<XSelfDescriber> Clone() const = 0;

    // A new object of the same class built from the holder's values.
    virtual boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder& description) const = 0;
};

#endif
