/*
 * Gives each registry test its own store key under HKEY_CURRENT_USER and removes it again. SetUp
 * names the sub-key from the test name and process id, records whether the root existed, and
 * deletes any key left by an earlier run; TearDown deletes the store key tree and tries the root
 * only when SetUp found it absent. The Put helpers create the key on demand and write raw values,
 * while GetValue reads a value's type and bytes without the store's code.
 */
#include "RegistryTestKey.h"

#include <shlwapi.h>

namespace
{
bool KeyExists(const std::string& path)
{
    HKEY key = NULL;
    // Any failure to open, not just a missing key, counts as absent.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}
} // namespace

void RegistryTestKey::SetUp()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps concurrent runs of the same test in separate keys.
    subKey = std::string("RegistryTest-") + test->name() + "-" + std::to_string(GetCurrentProcessId());
    rootExisted = KeyExists(kStoreRoot);
    // SHDeleteKeyA removes the key with all its sub-keys. Its result is ignored because the key is
    // normally absent.
    SHDeleteKeyA(HKEY_CURRENT_USER, StorePath().c_str());
}

void RegistryTestKey::TearDown()
{
    SHDeleteKeyA(HKEY_CURRENT_USER, StorePath().c_str());
    // Only an empty root goes: other stores may live beside the test's.
    if (!rootExisted)
        RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Pellucine");
}

std::string RegistryTestKey::StorePath() const
{
    // kStoreRoot ends with a backslash, so plain concatenation gives a valid path.
    return kStoreRoot + subKey;
}

void RegistryTestKey::CreateStoreKey()
{
    HKEY key = NULL;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, StorePath().c_str(), 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE, NULL,
                              &key, NULL),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

void RegistryTestKey::PutValue(const std::string& name, DWORD type, const std::string& data)
{
    HKEY key = NULL;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, StorePath().c_str(), 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE, NULL,
                              &key, NULL),
              ERROR_SUCCESS);
    // The size passed is the exact byte count, so REG_SZ data has a terminator only if the caller
    // put one in.
    const LONG status = RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                                       static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    ASSERT_EQ(status, ERROR_SUCCESS);
}

void RegistryTestKey::PutText(const std::string& name, const std::string& text)
{
    PutValue(name, REG_SZ, text + '\0');
}

void RegistryTestKey::PutDword(const std::string& name, DWORD value)
{
    PutValue(name, REG_DWORD, std::string(reinterpret_cast<const char*>(&value), sizeof value));
}

// Two queries: the first gets the type and the size, the second fills a buffer of that size, and
// resize trims to the bytes returned. found stays false if the key or the value is missing.
RawValue RegistryTestKey::GetValue(const std::string& name) const
{
    RawValue value = {false, REG_NONE, std::string()};
    HKEY key = NULL;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, StorePath().c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return value;
    DWORD size = 0;
    if (RegQueryValueExA(key, name.c_str(), NULL, &value.type, NULL, &size) == ERROR_SUCCESS)
    {
        value.data.assign(size, '\0');
        value.found = RegQueryValueExA(key, name.c_str(), NULL, &value.type, reinterpret_cast<BYTE*>(&value.data[0]),
                                       &size) == ERROR_SUCCESS;
        value.data.resize(size);
    }
    RegCloseKey(key);
    return value;
}

bool RegistryTestKey::StoreKeyExists() const
{
    return KeyExists(StorePath());
}
