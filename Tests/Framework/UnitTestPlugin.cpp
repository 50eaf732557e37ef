// The plug-in object of the framework's unit-test program: the framework reaches its
// product through CreatePlugin, as in a filter.

#include "XPSPlugin.h"

#include "XAssert.h"

namespace
{
class UnitTestPlugin : public XPSPlugin
{
public:
    std::string GetProductName() const override
    {
        return "Unitester";
    }
    std::string GetVersionString() const override
    {
        return "2.0.0";
    }
    bool HasVersionSuffix() const override
    {
        return false;
    }
    // The unit tests never start the plug-in.
    boost::shared_ptr<XPSAlgorithm> CreateAlgorithm() override
    {
        return boost::shared_ptr<XPSAlgorithm>();
    }
    boost::shared_ptr<XPSPluginDialog> CreateDialog() override
    {
        return boost::shared_ptr<XPSPluginDialog>();
    }
};
}

boost::shared_ptr<XPSPlugin> CreatePlugin()
{
    return boost::shared_ptr<XPSPlugin>(new UnitTestPlugin());
}
