#ifndef XTYPENAMEMAP_H
#define XTYPENAMEMAP_H

#include <typeinfo>

#include <boost/any.hpp>

// The value types a data holder stores, by the codes that storage back ends
// write and read.
enum XDataTypeCode
{
    kUnsignedLongTypeCode = 1,
    kLongTypeCode = 2,
    kDoubleTypeCode = 3,
    kFloatTypeCode = 4,
    kStringTypeCode = 5,
    kBoolTypeCode = 6
};

// Answers the type code of a stored value. One process-wide instance, built on
// first use.
class XTypeNameMap
{
public:
    static const XTypeNameMap& Instance();

    // Raises XDataHolderException code 3 for an empty value or any other type.
    int TypeCodeOf(const boost::any& value) const;
    int TypeCodeOf(const std::type_info& type) const;

private:
    XTypeNameMap();

    static const int kTypeCount = 6;
    // Indexed by type code - 1.
    const std::type_info* types[kTypeCount];
};

#endif
