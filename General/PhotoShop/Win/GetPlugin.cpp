/*
 * Builds the process's one plug-in on the first GetPlugin call, registering product texts before
 * creating it.
 */
#include "XPSPlugin.h"

#include "XPSPluginProductInfo.h"

namespace
{
boost::shared_ptr<XPSPlugin> CreatePluginOfProcess()
{
    RegisterProductTextsForMessageTables();
    return CreatePlugin();
}
}

XPSPlugin& GetPlugin()
{
    static const boost::shared_ptr<XPSPlugin> plugin = CreatePluginOfProcess();
    return *plugin;
}
