#include "XRegistryText.h"

#include <vector>

namespace
{
bool QueryText(HKEY key, const std::string& valueName, std::string& text)
{
    const char* const name = valueName.empty() ? 0 : valueName.c_str();
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key, name, 0, &type, 0, &size) != ERROR_SUCCESS)
        return false;
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return false;
    // One byte more than stored, zero-filled: the text ends even when the stored
    // value carries no terminator of its own.
    std::vector<char> buffer(size + 1, '\0');
    if (RegQueryValueExA(key, name, 0, &type, reinterpret_cast<BYTE*>(&buffer[0]), &size) != ERROR_SUCCESS)
        return false;
    text.assign(&buffer[0]);
    return true;
}
}

bool ReadRegistryText(HKEY root, const std::string& path, const std::string& valueName, std::string& text)
{
    HKEY key = 0;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    const bool read = QueryText(key, valueName, text);
    RegCloseKey(key);
    return read;
}
