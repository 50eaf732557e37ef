#ifndef XPERSISTANTDATAREADER_H
#define XPERSISTANTDATAREADER_H

#include <boost/shared_ptr.hpp>

class XDataHolder;
class XDataHolderSchema;

// Reads data holders back from storage.
class XPersistantDataReader
{
public:
    virtual ~XPersistantDataReader();

    // A new holder with the schema's keys read as the schema's types; empty
    // when nothing is stored.
    virtual boost::shared_ptr<XDataHolder> Load(boost::shared_ptr<XDataHolderSchema> schema) = 0;

    // Load with the keys and types of the given holder (its values are not
    // used).
    virtual boost::shared_ptr<XDataHolder> LoadLike(boost::shared_ptr<XDataHolder> holder) = 0;
};

#endif
