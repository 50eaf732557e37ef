/*
 * Swaps the user's AppData value under the User Shell Folders registry key for a test folder and
 * restores it later. It also adds helpers for a per-process temporary folder and for removing the
 * LastCamera key. The constructor records whether the value existed, with its type and bytes. The
 * destructor writes those back, or deletes the value when there was none.
 */
#include "ApplicationDataRedirection.h"

#include "WPersistantDataReaderWriterUsingRegistry.h"

namespace
{
const char kUserShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
}

ApplicationDataRedirection::ApplicationDataRedirection()
    : shellFolders(NULL), hadSetting(false), savedType(REG_EXPAND_SZ)
{
    RegOpenKeyExA(HKEY_CURRENT_USER, kUserShellFolders, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &shellFolders);
    char saved[MAX_PATH * 2] = "";
    DWORD size = sizeof saved;
    hadSetting = RegQueryValueExA(shellFolders, "AppData", NULL, &savedType, reinterpret_cast<BYTE*>(saved), &size) ==
                 ERROR_SUCCESS;
    // After a successful query, size counts the bytes read, terminator included, so the destructor
    // writes back exactly those bytes.
    savedSetting.assign(saved, size);
}

ApplicationDataRedirection::~ApplicationDataRedirection()
{
    if (hadSetting)
        RegSetValueExA(shellFolders, "AppData", 0, savedType, reinterpret_cast<const BYTE*>(savedSetting.data()),
                       DWORD(savedSetting.size()));
    else
        RegDeleteValueA(shellFolders, "AppData");
    RegCloseKey(shellFolders);
}

void ApplicationDataRedirection::RedirectTo(const std::string& folder)
{
    CreateDirectoryA(folder.c_str(), NULL);
    RegSetValueExA(shellFolders, "AppData", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   DWORD(folder.size() + 1));
}

std::string TemporaryFolderOfTheProcess(const std::string& prefix)
{
    char temp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA's result ends in a backslash, so prefix "pellucin-cameras-" and process 1234
    // give <temp>\pellucin-cameras-1234.
    const std::string folder = std::string(temp) + prefix + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), NULL);
    return folder;
}

void DeleteLastCameraKey()
{
    const std::string root = WPersistantDataReaderWriterUsingRegistry("LastCamera").RootKeyPath();
    if (RegistryKeyExists(root, "LastCamera"))
        DeleteRegistryKey(root, "LastCamera");
}
