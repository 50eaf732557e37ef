/*
 * Loads a filter plug-in DLL and checks its property list before its entry point can be used, or
 * reads that list from a file without running it. Both paths load the module and read the property
 * list resource through ReadPropertyListResource. Both free the module when any exception is
 * thrown, so a failed check leaves nothing loaded. A PluginModule keeps its module loaded until it
 * is destroyed, which keeps the entry pointer used by CallEntry valid.
 */
#include "PluginModule.h"

#include <windows.h>

#include "HostError.h"
#include "PluginPropertyList.h"

namespace
{
PluginProperties ReadPropertyListResource(HMODULE module, const std::string& path)
{
    // Each step yields null when it fails and the later steps are skipped. A missing resource, a
    // failed load and a failed lock therefore all end in the same HostError.
    HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(kPIPLResourceId), kPIPLResourceType);
    HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr)
        throw HostError(path + " has no plug-in property list (resource PIPL " + std::to_string(kPIPLResourceId) + ")");
    // The resource's own size bounds the parser, which checks every property against it.
    return ParsePluginPropertyList(static_cast<const uint8_t*>(data), SizeofResource(module, resource));
}

std::string LoadFailure(const std::string& path)
{
    // Reads GetLastError, so it must be called straight after the load call that failed.
    return "cannot load " + path + " (Windows error " + std::to_string(GetLastError()) + ")";
}

void CheckIsFilter(const PluginProperties& properties, const std::string& path)
{
    if (properties.kind != kPIPLKindFilter)
        throw HostError(path + " is not a filter plug-in");
    if (properties.entryPoint.empty())
        throw HostError(path + " names no entry point for this platform");
    if (properties.modeFlags.empty())
        throw HostError(path + " lists no supported image modes");
    // Parsed here only to reject an expression the host cannot read: ParseEnablingModes throws
    // HostError at load time, before the filter is ever asked about a mode.
    if (!properties.enablingExpression.empty())
        ParseEnablingModes(properties.enablingExpression);
}
}

PluginModule::PluginModule(const std::string& path) : path_(path), module_(nullptr), entry_(nullptr)
{
    HMODULE module = LoadLibraryA(path.c_str());
    if (module == nullptr)
        throw HostError(LoadFailure(path));
    module_ = module;
    try
    {
        properties_ = ReadPropertyListResource(module, path);
        CheckIsFilter(properties_, path);
        entry_ = reinterpret_cast<PSPluginEntryProc>(
            reinterpret_cast<void*>(GetProcAddress(module, properties_.entryPoint.c_str())));
        if (entry_ == nullptr)
            throw HostError(path + " does not export its entry point " + properties_.entryPoint);
    }
    catch (...)
    {
        // A constructor that throws never runs the destructor, so the module is freed here before
        // the exception goes on.
        FreeLibrary(module);
        throw;
    }
}

PluginModule::~PluginModule()
{
    // The constructor either stored a loaded module or threw, so every object being destroyed
    // holds a module to free.
    FreeLibrary(static_cast<HMODULE>(module_));
}

void PluginModule::CallEntry(int16_t selector, void* record, intptr_t* data, int16_t* result) const
{
    // No null check is needed: the constructor throws unless entry_ is non-null.
    entry_(selector, record, data, result);
}

PluginProperties ReadPluginProperties(const std::string& path)
{
    // A module loaded as a data file gives access to its resources without running its
    // initialisation or resolving its imports.
    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr)
        throw HostError(LoadFailure(path));
    try
    {
        PluginProperties properties = ReadPropertyListResource(module, path);
        // The parsed properties hold their own copies of the resource bytes, so the module can be
        // freed before they are returned.
        FreeLibrary(module);
        return properties;
    }
    catch (...)
    {
        FreeLibrary(module);
        throw;
    }
}
