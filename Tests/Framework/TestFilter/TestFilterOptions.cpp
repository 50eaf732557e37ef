/*
 * Reads and writes the test filter's options as REG_SZ values under kTestFilterOptionsKey in
 * HKEY_CURRENT_USER, so tests and filter share them across processes.
 */
#include "TestFilterOptions.h"

#include <windows.h>

#include "XRegistryText.h"

std::string GetTestFilterOption(const std::string& name)
{
    std::string value;
    ReadRegistryText(HKEY_CURRENT_USER, kTestFilterOptionsKey, name, value);
    return value;
}

void SetTestFilterOption(const std::string& name, const std::string& value)
{
    HKEY key = 0;
    // If the key can neither be opened nor created, the value is dropped without any report.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kTestFilterOptionsKey, 0, 0, 0, KEY_WRITE, 0, &key, 0) != ERROR_SUCCESS)
        return;
    RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}
