/*
 * Makes each new holder a map-based XDataHolderUsingMap behind the XDataHolder interface.
 */
#include "CreateDataHolder.h"

#include "XDataHolderUsingMap.h"

boost::shared_ptr<XDataHolder> CreateDataHolder()
{
    return boost::shared_ptr<XDataHolder>(new XDataHolderUsingMap());
}
