#ifndef PLUGINMODULE_H
#define PLUGINMODULE_H

#include <string>

#include "PluginEntry.h"
#include "PluginProperties.h"

// A filter plug-in loaded as a host loads it: LoadLibraryA, then the property list resource
// (PIPL 16000) is read and checked (a filter kind, an exported entry point under the listed name,
// mode flags, an enabling expression the host understands) before anything is called.
// Throws HostError when the file is not such a filter. Unloads the DLL when destroyed.
class PluginModule
{
public:
    explicit PluginModule(const std::string& path);
    ~PluginModule();
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    const PluginProperties& Properties() const { return properties_; }
    const std::string& Path() const { return path_; }

    void CallEntry(int16_t selector, void* record, intptr_t* data, int16_t* result) const;

private:
    std::string path_;
    void* module_;
    PluginProperties properties_;
    PSPluginEntryProc entry_;
};

// The property list of a plug-in file, read without running any of its code (for listing).
PluginProperties ReadPluginProperties(const std::string& path);

#endif
