/*
 * Gives the host the lens-blur plugin's name, version and about text, and builds its parts on
 * request. Each Create call allocates a new algorithm or dialog object and hands it over in a
 * shared pointer. The free CreatePlugin function is the entry point that makes the plugin object
 * itself.
 */
#include "XCorvalenzePlugin.h"

#include "XCorvalenzeAlgorithm.h"
#include "XCorvalenzeDialog.h"

XCorvalenzePlugin::~XCorvalenzePlugin()
{
}

std::string XCorvalenzePlugin::GetProductName() const
{
    return "Solvanta";
}

std::string XCorvalenzePlugin::GetVersionString() const
{
    return "1.1.0";
}

bool XCorvalenzePlugin::HasVersionSuffix() const
{
    return false;
}

boost::shared_ptr<XPSAlgorithm> XCorvalenzePlugin::CreateAlgorithm()
{
    return boost::shared_ptr<XPSAlgorithm>(new XCorvalenzeAlgorithm());
}

boost::shared_ptr<XPSPluginDialog> XCorvalenzePlugin::CreateDialog()
{
    return boost::shared_ptr<XPSPluginDialog>(new XCorvalenzeDialog());
}

std::string XCorvalenzePlugin::GetAboutText() const
{
    // The base class's about text comes first, then a blank line, then this product's own
    // sentence.
    return XPSPlugin::GetAboutText() +
           "\n\nSolvanta creates realistic lens blur. For more information, see our website.";
}

boost::shared_ptr<XPSPlugin> CreatePlugin()
{
    return boost::shared_ptr<XPSPlugin>(new XCorvalenzePlugin());
}
