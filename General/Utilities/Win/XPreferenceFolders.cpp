/*
 * Builds the paths of the plug-in's folder and of the shared preferences folder under the user's
 * application-data folder, asking Windows on every call. Lookups give an empty shared pointer for
 * a missing file or folder, while a failed creation or an unknown application-data folder throws
 * XIOException. GetCommonPreferencesDirectoryIfAny is the one function here that creates folders,
 * the parent before its child.
 */
#include "XPreferenceFolders.h"

#include <windows.h>
#include <shlobj.h>

#include "XIOException.h"
#include "XPSPluginInstance.h"
#include "XPathUtilities.h"

namespace
{
const char kMakerFolderName[] = "Pellucine";
const char kCommonFolderName[] = "Common";

void CreateFolder(const std::string& path)
{
    if (!CreateDirectoryA(path.c_str(), NULL))
        throw XIOException("Could not create directory " + path + " for writing. Please check file permissions");
}

boost::shared_ptr<std::string> PathIfExists(const std::string& path)
{
    if (!PathExists(path))
        return boost::shared_ptr<std::string>();
    return boost::shared_ptr<std::string>(new std::string(path));
}
}

bool PathExists(const std::string& path)
{
    // FindFirstFileA finds a folder only by its name without the final backslash.
    std::string searched = path;
    if (!searched.empty() && searched[searched.size() - 1] == '\\')
        searched.erase(searched.size() - 1);
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(searched.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

std::string GetPreferencesDirectory()
{
    char path[MAX_PATH] = "";
    // FALSE keeps Windows from creating the application-data folder when it is missing.
    if (!SHGetSpecialFolderPathA(NULL, path, CSIDL_APPDATA, FALSE))
        throw XIOException("Could not locate preferences directory.");
    return std::string(path) + '\\';
}

std::string GetPluginDirectory()
{
    char path[MAX_PATH] = "";
    // Building the text from the returned length keeps it to the characters copied, without
    // relying on a terminator.
    const DWORD length = GetModuleFileNameA(GetPluginInstance(), path, MAX_PATH);
    return DirectoryOfPath(std::string(path, length)) + '\\';
}

boost::shared_ptr<std::string> GetCommonPreferencesDirectoryIfAny(bool create)
{
    // GetPreferencesDirectory either fails or returns a text ending in a
    // backslash, so the path here is never empty.
    std::string path = GetPreferencesDirectory() + kMakerFolderName + '\\';
    if (!PathExists(path))
    {
        if (!create)
            return boost::shared_ptr<std::string>();
        CreateFolder(path);
    }
    path += kCommonFolderName;
    // Without create, a missing Common folder falls through to PathIfExists, which then gives the
    // empty pointer.
    if (!PathExists(path) && create)
        CreateFolder(path);
    return PathIfExists(path + '\\');
}

std::string GetCommonPreferencesDirectory()
{
    return *GetCommonPreferencesDirectoryIfAny(true);
}

boost::shared_ptr<std::string> FindFileInPluginDirectory(const std::string& name)
{
    return PathIfExists(GetPluginDirectory() + name);
}

boost::shared_ptr<std::string> FindFileInCommonPreferences(const std::string& name)
{
    const boost::shared_ptr<std::string> folder = GetCommonPreferencesDirectoryIfAny(false);
    if (!folder)
        return boost::shared_ptr<std::string>();
    return PathIfExists(*folder + name);
}
