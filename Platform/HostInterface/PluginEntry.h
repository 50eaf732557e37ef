#ifndef PLUGINENTRY_H
#define PLUGINENTRY_H

#include "HostCallingConventions.h"
#include "HostTypes.h"

// The name every filter exports its entry point under, and the entry point's type:
// (selector, FilterRecord* or AboutRecord* for About, host data word, result word).
constexpr const char* kPSPluginEntryName = "PluginMain";

typedef void(PS_PLUGIN_ENTRY* PSPluginEntryProc)(int16_t selector, void* record, intptr_t* data, int16_t* result);

#endif
