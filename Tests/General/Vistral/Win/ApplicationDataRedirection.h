#ifndef APPLICATIONDATAREDIRECTION_H
#define APPLICATIONDATAREDIRECTION_H

#include <windows.h>

#include <string>

// Points the current user's application-data folder (the shell's per-user folder setting)
// elsewhere while it lives, and puts the setting back at the end.
class ApplicationDataRedirection
{
public:
    ApplicationDataRedirection();
    ~ApplicationDataRedirection();
    ApplicationDataRedirection(const ApplicationDataRedirection&) = delete;
    ApplicationDataRedirection& operator=(const ApplicationDataRedirection&) = delete;

    // Creates the folder when missing (not its parents) and makes it the user's.
    void RedirectTo(const std::string& folder);

private:
    HKEY shellFolders;
    bool hadSetting;
    DWORD savedType;
    std::string savedSetting;
};

// A new folder name below the temporary folder, unique to the process.
std::string TemporaryFolderOfTheProcess(const std::string& prefix);

// The LastCamera key that the filters share, removed when present.
void DeleteLastCameraKey();

#endif
