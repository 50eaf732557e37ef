/*
 * Maps a stored value's type_info to its code by a linear search of six types, whose order in the
 * array fixes the codes, one process-wide table built on first use.
 */
#include "XTypeNameMap.h"

#include <string>

#include "XDataHolderException.h"

const XTypeNameMap& XTypeNameMap::Instance()
{
    static const XTypeNameMap map;
    return map;
}

XTypeNameMap::XTypeNameMap()
    : types{&typeid(unsigned long), &typeid(long), &typeid(double), &typeid(float), &typeid(std::string), &typeid(bool)}
{
}

int XTypeNameMap::TypeCodeOf(const boost::any& value) const
{
    // An empty value has the void type, which matches no code.
    return TypeCodeOf(value.type());
}

int XTypeNameMap::TypeCodeOf(const std::type_info& type) const
{
    // A double matches types[2], so the code returned is 3.
    for (int index = 0; index < kTypeCount; ++index)
        if (*types[index] == type)
            return index + 1;
    XTHROW_WITH_FILE_AND_LINE(XDataHolderException(XDataHolderException::kUnsupportedType));
}
