/*
 * Stores each value in a boost::any under its int key in an ordered map. Every getter goes through
 * ValueOf, which raises code 1 for an absent key, and then through any_cast, which raises code 2
 * unless the held type is exactly the one asked for. Setters overwrite whatever was held. Schemas
 * from GetSchema keep a pointer to this holder and walk the map through GetValues.
 */
#include "XDataHolderUsingMap.h"

#include "XDataHolderException.h"
#include "XDataHolderUsingMapSchema.h"

const boost::any& XDataHolderUsingMap::ValueOf(int key) const
{
    const ValueMap::const_iterator found = values.find(key);
    if (found == values.end())
        XTHROW_WITH_FILE_AND_LINE(XDataHolderException(XDataHolderException::kNoSuchKey));
    return found->second;
}

template <typename Value>
Value XDataHolderUsingMap::Get(int key) const
{
    const boost::any& value = ValueOf(key);
    try
    {
        // any_cast by value needs the exact held type: a long stored under key 5 and read as
        // unsigned long fails, even when the number would fit.
        return boost::any_cast<Value>(value);
    }
    catch (const boost::bad_any_cast&)
    {
        XTHROW_WITH_FILE_AND_LINE(XDataHolderException(XDataHolderException::kTypeMismatch));
    }
}

template <typename Value>
void XDataHolderUsingMap::Set(int key, const Value& value)
{
    // operator[] inserts an empty any for a new key, and the assignment then replaces it, so a key
    // set as long and later as double holds a double.
    values[key] = boost::any(value);
}

bool XDataHolderUsingMap::HasKey(int key) const
{
    return values.find(key) != values.end();
}

unsigned long XDataHolderUsingMap::GetUnsignedLong(int key) const
{
    return Get<unsigned long>(key);
}

long XDataHolderUsingMap::GetLong(int key) const
{
    return Get<long>(key);
}

double XDataHolderUsingMap::GetDouble(int key) const
{
    return Get<double>(key);
}

float XDataHolderUsingMap::GetFloat(int key) const
{
    return Get<float>(key);
}

std::string XDataHolderUsingMap::GetString(int key) const
{
    return Get<std::string>(key);
}

bool XDataHolderUsingMap::GetBool(int key) const
{
    return Get<bool>(key);
}

void XDataHolderUsingMap::SetUnsignedLong(int key, const unsigned long& value)
{
    Set(key, value);
}

void XDataHolderUsingMap::SetLong(int key, const long& value)
{
    Set(key, value);
}

void XDataHolderUsingMap::SetDouble(int key, const double& value)
{
    Set(key, value);
}

void XDataHolderUsingMap::SetFloat(int key, const float& value)
{
    Set(key, value);
}

void XDataHolderUsingMap::SetString(int key, const std::string& value)
{
    Set(key, value);
}

void XDataHolderUsingMap::SetBool(int key, const bool& value)
{
    Set(key, value);
}

void XDataHolderUsingMap::Remove(int key)
{
    values.erase(key);
}

boost::shared_ptr<XDataHolder> XDataHolderUsingMap::CloneHolder() const
{
    return boost::shared_ptr<XDataHolder>(new XDataHolderUsingMap(*this));
}

const std::type_info& XDataHolderUsingMap::GetTypeOf(int key) const
{
    return ValueOf(key).type();
}

boost::shared_ptr<XDataHolderSchema> XDataHolderUsingMap::GetSchema() const
{
    return boost::shared_ptr<XDataHolderSchema>(new XDataHolderUsingMapSchema(this));
}

const XDataHolderUsingMap::ValueMap& XDataHolderUsingMap::GetValues() const
{
    return values;
}
