#ifndef XPERSISTANTDATAWRITER_H
#define XPERSISTANTDATAWRITER_H

#include <boost/shared_ptr.hpp>

class XDataHolder;

// Writes data holders to storage.
class XPersistantDataWriter
{
public:
    virtual ~XPersistantDataWriter() {}

    // Stores every entry of `holder`; `createSubKey` lets the writer create
    // the holder's place in the storage when it does not exist yet.
    virtual void Save(boost::shared_ptr<XDataHolder> holder, bool createSubKey) = 0;
};

#endif
