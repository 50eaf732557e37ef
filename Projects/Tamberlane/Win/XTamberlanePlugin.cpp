/*
 * Answers the host's questions about the noise-reduction filter. It gives a fixed name and a
 * version with no suffix, and the base about text with a paragraph appended. Every call to
 * CreateAlgorithm or CreateDialog returns a new object held by a shared pointer.
 */
#include "XTamberlanePlugin.h"

#include "XTamberlaneAlgorithm.h"
#include "XTamberlaneDialog.h"

XTamberlanePlugin::~XTamberlanePlugin()
{
}

std::string XTamberlanePlugin::GetProductName() const
{
    return "Tamberlane";
}

std::string XTamberlanePlugin::GetVersionString() const
{
    return "1.2.0";
}

bool XTamberlanePlugin::HasVersionSuffix() const
{
    return false;
}

boost::shared_ptr<XPSAlgorithm> XTamberlanePlugin::CreateAlgorithm()
{
    return boost::shared_ptr<XPSAlgorithm>(new XTamberlaneAlgorithm());
}

boost::shared_ptr<XPSPluginDialog> XTamberlanePlugin::CreateDialog()
{
    return boost::shared_ptr<XPSPluginDialog>(new XTamberlaneDialog());
}

std::string XTamberlanePlugin::GetAboutText() const
{
    return XPSPlugin::GetAboutText() +
           "\n\nTamberlane helps correct noise ('grain', or 'fuzz') in photographs. For more information, see our "
           "website.";
}

// The entry point that makes the plugin object.
boost::shared_ptr<XPSPlugin> CreatePlugin()
{
    return boost::shared_ptr<XPSPlugin>(new XTamberlanePlugin());
}
