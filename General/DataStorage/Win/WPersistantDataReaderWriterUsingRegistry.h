#ifndef WPERSISTANTDATAREADERWRITERUSINGREGISTRY_H
#define WPERSISTANTDATAREADERWRITERUSINGREGISTRY_H

#include <string>

#include "XPersistantDataReaderWriter.h"

class WRegistryKey;

// Keeps data holders in the current user's registry, under
// HKEY_CURRENT_USER\SOFTWARE\Pellucine\<subKey>: one value per holder entry,
// named by the entry's key in decimal; numbers and strings as text (REG_SZ),
// booleans as REG_DWORD 1 or 0. Numbers keep six significant digits.
class WPersistantDataReaderWriterUsingRegistry : public XPersistantDataReaderWriter
{
public:
    explicit WPersistantDataReaderWriterUsingRegistry(const std::string& subKey);

    // The entries that `schema` lists, read from the store; empty when the
    // store's key does not exist (nothing is created). A value that is
    // missing or cannot be read raises WRegistryException 2, one of another
    // registry type fails an assertion, a number text that gives no finite
    // number (or none within a float entry's range) raises
    // WRegistryException 3. Strings come back whole, whatever their length.
    boost::shared_ptr<XDataHolder> Load(boost::shared_ptr<XDataHolderSchema> schema) override;

    // A copy of `holder` with every entry that the store holds in a usable
    // form replaced by the stored value; entries whose value is missing,
    // damaged or of another type keep the holder's value, so a damaged store
    // never stops a caller that brings defaults. Empty when the store's key
    // does not exist.
    boost::shared_ptr<XDataHolder> LoadLike(boost::shared_ptr<XDataHolder> holder) override;

    // The path below HKEY_CURRENT_USER under which every store keeps its key.
    virtual std::string RootKeyPath() const;

    // Writes every entry of `holder`; values under other names stay. The
    // store's key is created when `createSubKey`, else it must exist
    // (WRegistryException 4 otherwise); a root key that cannot be created
    // raises WRegistryException 6.
    void Save(boost::shared_ptr<XDataHolder> holder, bool createSubKey) override;

private:
    boost::shared_ptr<XDataHolder> LoadInto(XDataHolderSchema& schema, boost::shared_ptr<XDataHolder> values,
                                            bool keepValuesThatCannotBeRead);

    std::string subKey;
};

// Whether HKEY_CURRENT_USER\<root><subKey> exists (opens for reading).
bool RegistryKeyExists(const std::string& root, const std::string& subKey);

// Deletes HKEY_CURRENT_USER\<root><subKey>; raises WRegistryException 5 when
// it cannot.
void DeleteRegistryKey(const std::string& root, const std::string& subKey);

#endif
