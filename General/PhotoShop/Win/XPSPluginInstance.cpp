/*
 * Holds the plug-in module handle in one file-local variable, which is 0 until it is set.
 */
#include "XPSPluginInstance.h"

namespace
{
HINSTANCE pluginInstance = 0;
}

HINSTANCE GetPluginInstance()
{
    return pluginInstance;
}

void SetPluginInstance(HINSTANCE instance)
{
    pluginInstance = instance;
}
