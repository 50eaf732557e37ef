#ifndef XPERSISTANTDATAREADERWRITER_H
#define XPERSISTANTDATAREADERWRITER_H

#include "XPersistantDataReader.h"
#include "XPersistantDataWriter.h"

// A storage that both reads and writes data holders.
class XPersistantDataReaderWriter : public XPersistantDataReader, public XPersistantDataWriter
{
};

#endif
