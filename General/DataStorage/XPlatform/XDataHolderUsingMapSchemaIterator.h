#ifndef XDATAHOLDERUSINGMAPSCHEMAITERATOR_H
#define XDATAHOLDERUSINGMAPSCHEMAITERATOR_H

#include "XDataHolderUsingMap.h"
#include "XSchemaIterator.h"

// Walks a map-based holder's keys in ascending order.
class XDataHolderUsingMapSchemaIterator : public XSchemaIterator
{
public:
    XDataHolderUsingMapSchemaIterator(XDataHolderUsingMap::ValueMap::const_iterator current,
                                      XDataHolderUsingMap::ValueMap::const_iterator end);

    int Key() const override;
    // Raises XDataHolderException code 3 for an empty value.
    int TypeCode() const override;
    bool IsValid() const override;
    void Advance() override;

private:
    XDataHolderUsingMap::ValueMap::const_iterator current;
    XDataHolderUsingMap::ValueMap::const_iterator end;
};

#endif
