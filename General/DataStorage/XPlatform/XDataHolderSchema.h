#ifndef XDATAHOLDERSCHEMA_H
#define XDATAHOLDERSCHEMA_H

#include <boost/shared_ptr.hpp>

class XSchemaIterator;

// The keys of a data holder and the types of their values, as a storage back
// end walks them.
class XDataHolderSchema
{
public:
    virtual ~XDataHolderSchema();

    // An iterator over the keys in ascending order, as they are now.
    virtual boost::shared_ptr<XSchemaIterator> CreateIterator() const = 0;
};

#endif
