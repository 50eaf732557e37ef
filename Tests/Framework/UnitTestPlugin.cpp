// The plug-in object of the framework's unit-test program: the framework reaches its
// product through CreatePlugin, as in a filter. The unit tests never start the plug-in.

#include "PluginWithoutFilter.h"

boost::shared_ptr<XPSPlugin> CreatePlugin()
{
    return boost::shared_ptr<XPSPlugin>(new PluginWithoutFilter("Unitester", "2.0.0"));
}
