/*
 * Loads and saves data holders as values under a per-store key below HKEY_CURRENT_USER, using the
 * registry key wrapper for each value. Load and LoadLike both go through LoadInto, which walks the
 * holder's schema and reads each entry by its type code. They differ only in whether an unreadable
 * entry throws or keeps the holder's existing value. Save creates the shared root key, opens or
 * creates the store below it and writes every schema entry. The two free functions test for and
 * delete a key by joining root and subKey as given.
 */
#include "WPersistantDataReaderWriterUsingRegistry.h"

#include <boost/assert.hpp>

#include "CreateDataHolder.h"
#include "WRegistryException.h"
#include "WRegistryKey.h"
#include "XAssert.h"
#include "XDataHolder.h"
#include "XDataHolderException.h"
#include "XDataHolderSchema.h"
#include "XSchemaIterator.h"
#include "XTypeNameMap.h"

namespace
{
// Calls the member setter only when the registry produced a value, so a missing or unusable value
// leaves the holder's current entry untouched; the result tells the caller which case happened.
template <typename Value>
bool SetIfFound(XDataHolder& holder, void (XDataHolder::*set)(int, const Value&), int key,
                const boost::optional<Value>& found)
{
    if (found)
        (holder.*set)(key, *found);
    return static_cast<bool>(found);
}

// Stores the registry value of `key` in `holder` with the setter of its type
// code; false when the value is not there in a usable form.
bool ReadHolderEntry(const WRegistryKey& registry, int key, int typeCode, XDataHolder& holder)
{
    switch (typeCode)
    {
    case kUnsignedLongTypeCode:
        return SetIfFound(holder, &XDataHolder::SetUnsignedLong, key, registry.FindUnsignedLong(key));
    case kLongTypeCode:
        return SetIfFound(holder, &XDataHolder::SetLong, key, registry.FindLong(key));
    case kDoubleTypeCode:
        return SetIfFound(holder, &XDataHolder::SetDouble, key, registry.FindDouble(key));
    case kFloatTypeCode:
        return SetIfFound(holder, &XDataHolder::SetFloat, key, registry.FindFloat(key));
    case kStringTypeCode:
        return SetIfFound(holder, &XDataHolder::SetString, key, registry.FindString(key));
    case kBoolTypeCode:
        return SetIfFound(holder, &XDataHolder::SetBool, key, registry.FindBool(key));
    // An unknown type code throws whatever the caller's keep flag is, so LoadLike cannot skip it
    // either.
    default:
        XTHROW_WITH_FILE_AND_LINE(XDataHolderException(XDataHolderException::kUnsupportedType));
    }
}

// The registry type that ThrowUnreadable asserts on: booleans are stored as DWORDs and every other
// type as text, matching the writers in WriteHolderEntry.
DWORD RegistryTypeOf(int typeCode)
{
    return typeCode == kBoolTypeCode ? REG_DWORD : REG_SZ;
}

void WriteHolderEntry(WRegistryKey& registry, int key, int typeCode, XDataHolder& holder)
{
    switch (typeCode)
    {
    case kUnsignedLongTypeCode:
        registry.WriteUnsignedLong(key, holder.GetUnsignedLong(key));
        break;
    case kLongTypeCode:
        registry.WriteLong(key, holder.GetLong(key));
        break;
    case kDoubleTypeCode:
        registry.WriteDouble(key, holder.GetDouble(key));
        break;
    case kFloatTypeCode:
        registry.WriteFloat(key, holder.GetFloat(key));
        break;
    case kStringTypeCode:
        registry.WriteString(key, holder.GetString(key));
        break;
    case kBoolTypeCode:
        registry.WriteBool(key, holder.GetBool(key));
        break;
    default:
        XTHROW_WITH_FILE_AND_LINE(XDataHolderException(XDataHolderException::kUnsupportedType));
    }
}
}

WPersistantDataReaderWriterUsingRegistry::WPersistantDataReaderWriterUsingRegistry(const std::string& storeSubKey)
    : subKey(storeSubKey)
{
}

std::string WPersistantDataReaderWriterUsingRegistry::RootKeyPath() const
{
    // Ends with a separator so that the store's subKey can be appended directly, as LoadInto does.
    return "SOFTWARE\\Pellucine\\";
}

boost::shared_ptr<XDataHolder> WPersistantDataReaderWriterUsingRegistry::Load(
    boost::shared_ptr<XDataHolderSchema> schema)
{
    XASSERT(schema);
    // A fresh holder with strict reading: any entry the store cannot supply throws, so a partly
    // filled holder is never returned.
    return LoadInto(*schema, CreateDataHolder(), false /*keepValuesThatCannotBeRead*/);
}

boost::shared_ptr<XDataHolder> WPersistantDataReaderWriterUsingRegistry::LoadLike(boost::shared_ptr<XDataHolder> holder)
{
    BOOST_ASSERT(holder);
    // Start from the caller's values: an entry that the registry cannot
    // supply keeps them instead of failing the whole load. A damaged or
    // partly written store would otherwise fail every later run until the
    // registry is mended by hand.
    return LoadInto(*holder->GetSchema(), holder->CloneHolder(), true /*keepValuesThatCannotBeRead*/);
}

boost::shared_ptr<XDataHolder> WPersistantDataReaderWriterUsingRegistry::LoadInto(XDataHolderSchema& schema,
                                                                                  boost::shared_ptr<XDataHolder> values,
                                                                                  bool keepValuesThatCannotBeRead)
{
    // Opened for reading only and never created, so loading a store that was never saved leaves
    // the registry untouched.
    const WRegistryKey registry(HKEY_CURRENT_USER, RootKeyPath() + subKey, false /*writable*/, false /*create*/,
                                false /*persistent*/);
    // A missing store yields an empty pointer rather than an exception, in both strict and lenient
    // mode; callers must test the result.
    if (!registry.IsOpen())
        return boost::shared_ptr<XDataHolder>();
    for (boost::shared_ptr<XSchemaIterator> entry = schema.CreateIterator(); entry->IsValid(); entry->Advance())
    {
        const int key = entry->Key();
        const int typeCode = entry->TypeCode();
        // In strict mode ThrowUnreadable reports why: kValueNotFound when the value is absent,
        // else kReadError. Entries read before the failure are already in values, but the throw
        // discards the holder.
        if (!ReadHolderEntry(registry, key, typeCode, *values) && !keepValuesThatCannotBeRead)
            registry.ThrowUnreadable(key, RegistryTypeOf(typeCode));
    }
    return values;
}

void WPersistantDataReaderWriterUsingRegistry::Save(boost::shared_ptr<XDataHolder> holder, bool createSubKey)
{
    XASSERT(holder);
    // Creating the root first lets the store be opened relative to its handle; a root that cannot
    // be created throws kKeyNotCreated.
    const WRegistryKey root(HKEY_CURRENT_USER, RootKeyPath(), true /*writable*/, true /*create*/, true /*persistent*/);
    // When createSubKey is false and the store is missing, the handle stays null and the first
    // write throws kWriteError.
    WRegistryKey store(root.GetHandle(), subKey, true /*writable*/, createSubKey, true /*persistent*/);
    const boost::shared_ptr<XDataHolderSchema> schema = holder->GetSchema();
    // Entries are written one by one in schema order, so an exception part way leaves the earlier
    // values written.
    for (boost::shared_ptr<XSchemaIterator> entry = schema->CreateIterator(); entry->IsValid(); entry->Advance())
        WriteHolderEntry(store, entry->Key(), entry->TypeCode(), *holder);
}

bool RegistryKeyExists(const std::string& root, const std::string& subKey)
{
    // A read-only open without create, so the check never adds the key; root must end with a
    // separator because the two strings are joined as they are.
    const WRegistryKey key(HKEY_CURRENT_USER, root + subKey, false /*writable*/, false /*create*/,
                           false /*persistent*/);
    return key.IsOpen();
}

void DeleteRegistryKey(const std::string& root, const std::string& subKey)
{
    // RegDeleteKeyA removes only a key with no subkeys; a missing key or one that has subkeys
    // throws kKeyNotDeleted.
    if (RegDeleteKeyA(HKEY_CURRENT_USER, (root + subKey).c_str()) != ERROR_SUCCESS)
        XTHROW_WITH_FILE_AND_LINE(WRegistryException(WRegistryException::kKeyNotDeleted));
}
