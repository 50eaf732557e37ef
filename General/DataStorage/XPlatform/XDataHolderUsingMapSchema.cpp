/*
 * The map-based holder's schema: each CreateIterator call takes the holder's map begin and end at
 * that moment, so the walk covers the keys present then.
 */
#include "XDataHolderUsingMapSchema.h"

#include "XDataHolderUsingMap.h"
#include "XDataHolderUsingMapSchemaIterator.h"

XDataHolderUsingMapSchema::XDataHolderUsingMapSchema(const XDataHolderUsingMap* holder) : holder(holder)
{
}

boost::shared_ptr<XSchemaIterator> XDataHolderUsingMapSchema::CreateIterator() const
{
    const XDataHolderUsingMap::ValueMap& values = holder->GetValues();
    return boost::shared_ptr<XSchemaIterator>(new XDataHolderUsingMapSchemaIterator(values.begin(), values.end()));
}
