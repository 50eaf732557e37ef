/*
 * Presents the product to the host: a fixed name and version with no suffix, factories that hand
 * out a new focus-repair algorithm and dialog in boost::shared_ptr, and the base about text with
 * one sentence appended.
 */
#include "XBrindlemarPlugin.h"

#include "XBrindlemarAlgorithm.h"
#include "XBrindlemarDialog.h"

XBrindlemarPlugin::~XBrindlemarPlugin()
{
}

std::string XBrindlemarPlugin::GetProductName() const
{
    return "Brindlemar";
}

std::string XBrindlemarPlugin::GetVersionString() const
{
    return "1.4.0";
}

bool XBrindlemarPlugin::HasVersionSuffix() const
{
    return false;
}

boost::shared_ptr<XPSAlgorithm> XBrindlemarPlugin::CreateAlgorithm()
{
    return boost::shared_ptr<XPSAlgorithm>(new XBrindlemarAlgorithm());
}

boost::shared_ptr<XPSPluginDialog> XBrindlemarPlugin::CreateDialog()
{
    return boost::shared_ptr<XPSPluginDialog>(new XBrindlemarDialog());
}

std::string XBrindlemarPlugin::GetAboutText() const
{
    return XPSPlugin::GetAboutText() +
           "\n\nBrindlemar corrects focus blur in photographs. For more information, see our website.";
}

// A free function outside the class; each call makes a new plugin object.
boost::shared_ptr<XPSPlugin> CreatePlugin()
{
    return boost::shared_ptr<XPSPlugin>(new XBrindlemarPlugin());
}
