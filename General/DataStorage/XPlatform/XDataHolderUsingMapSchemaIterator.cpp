/*
 * Walks a map range given as a current and an end iterator; Key and TypeCode read the current
 * element and may be used only while IsValid returns true.
 */
#include "XDataHolderUsingMapSchemaIterator.h"

#include "XTypeNameMap.h"

XDataHolderUsingMapSchemaIterator::XDataHolderUsingMapSchemaIterator(
    XDataHolderUsingMap::ValueMap::const_iterator current, XDataHolderUsingMap::ValueMap::const_iterator end)
    : current(current), end(end)
{
}

int XDataHolderUsingMapSchemaIterator::Key() const
{
    return current->first;
}

int XDataHolderUsingMapSchemaIterator::TypeCode() const
{
    return XTypeNameMap::Instance().TypeCodeOf(current->second);
}

bool XDataHolderUsingMapSchemaIterator::IsValid() const
{
    return current != end;
}

void XDataHolderUsingMapSchemaIterator::Advance()
{
    ++current;
}
