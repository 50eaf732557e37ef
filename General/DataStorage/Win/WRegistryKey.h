#ifndef WREGISTRYKEY_H
#define WREGISTRYKEY_H

#include <string>

#include <windows.h>
#include <boost/noncopyable.hpp>
#include <boost/optional.hpp>

// One open key of the registry, closed by the destructor. Values are named by
// the decimal text of an integer key ("0", "1", ...). Numbers and strings are
// stored as REG_SZ text, booleans as REG_DWORD 1 or 0.
//
// Two families of reads:
//  - Find...: the value, or nothing when it is missing, cannot be read, has
//    another registry type or holds no usable number. Never throws.
//  - Read...: the value, or a failure: WRegistryException 2 when the value
//    cannot be queried (also when the key is not open), an assertion when it
//    has another registry type, WRegistryException 3 when its text holds no
//    usable number (not finite, or out of a float's range) or a DWORD value
//    is not 4 bytes long.
// Writes raise WRegistryException 4 when the value cannot be set.
class WRegistryKey : private boost::noncopyable
{
public:
    // Without `create`: opens `path` under `parent` for setting values when
    // `writable`, else for querying them; a key that does not open leaves the
    // object not open, without error.
    // With `create`: creates or opens the key for writing, non-volatile when
    // `persistent`, volatile otherwise; raises WRegistryException 6 on failure.
    WRegistryKey(HKEY parent, const std::string& path, bool writable, bool create, bool persistent);
    ~WRegistryKey();

    bool IsOpen() const;
    // The open key's handle; an assertion when the key is not open.
    HKEY GetHandle() const;

    boost::optional<std::string> FindString(int key) const;
    boost::optional<DWORD> FindDword(int key) const;
    boost::optional<bool> FindBool(int key) const;
    boost::optional<unsigned long> FindUnsignedLong(int key) const;
    boost::optional<long> FindLong(int key) const;
    boost::optional<double> FindDouble(int key) const;
    boost::optional<float> FindFloat(int key) const;

    std::string ReadString(int key) const;
    DWORD ReadDword(int key) const;
    bool ReadBool(int key) const;
    unsigned long ReadUnsignedLong(int key) const;
    long ReadLong(int key) const;
    double ReadDouble(int key) const;
    float ReadFloat(int key) const;

    void WriteString(int key, const std::string& text);
    void WriteDword(int key, DWORD value);
    void WriteBool(int key, bool value);
    void WriteUnsignedLong(int key, unsigned long value);
    void WriteLong(int key, long value);
    void WriteDouble(int key, double value);
    void WriteFloat(int key, float value);

    // Raises the failure that explains why the value of `key` cannot be taken
    // as a value of `registryType` (see the Read... family above).
    [[noreturn]] void ThrowUnreadable(int key, DWORD registryType) const;

private:
    // The value's registry type and all of its data bytes; false when it
    // cannot be queried.
    bool QueryValue(int key, DWORD& type, std::string& data) const;
    void SetValue(int key, DWORD type, const BYTE* data, DWORD size);

    template <typename Value>
    Value Required(const boost::optional<Value>& found, int key, DWORD registryType) const
    {
        if (!found)
            ThrowUnreadable(key, registryType);
        return *found;
    }

    HKEY handle;
};

#endif
