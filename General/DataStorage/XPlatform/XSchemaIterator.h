#ifndef XSCHEMAITERATOR_H
#define XSCHEMAITERATOR_H

// Walks the entries of a data holder's schema:
//   for (it = schema->CreateIterator(); it->IsValid(); it->Advance()) ... it->Key(), it->TypeCode()
class XSchemaIterator
{
public:
    virtual ~XSchemaIterator();

    virtual int Key() const = 0;
    // The value type's code (XTypeNameMap.h).
    virtual int TypeCode() const = 0;
    virtual bool IsValid() const = 0;
    virtual void Advance() = 0;
};

#endif
