#ifndef XDATAHOLDERUSINGMAPSCHEMA_H
#define XDATAHOLDERUSINGMAPSCHEMA_H

#include "XDataHolderSchema.h"

class XDataHolderUsingMap;

// The schema of a map-based holder; it refers to the holder, which must
// outlive it.
class XDataHolderUsingMapSchema : public XDataHolderSchema
{
public:
    explicit XDataHolderUsingMapSchema(const XDataHolderUsingMap* holder);

    boost::shared_ptr<XSchemaIterator> CreateIterator() const override;

private:
    const XDataHolderUsingMap* holder;
};

#endif
