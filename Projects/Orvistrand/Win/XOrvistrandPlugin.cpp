/*
 * Gives the host the shadow-repair plugin's name, version and about text. It creates the algorithm
 * and dialog on request, and CreatePlugin creates the plugin object itself. Each object is newly
 * allocated and owned by a shared pointer.
 */
#include "XOrvistrandPlugin.h"

#include "XOrvistrandAlgorithm.h"
#include "XOrvistrandDialog.h"

XOrvistrandPlugin::~XOrvistrandPlugin()
{
}

std::string XOrvistrandPlugin::GetProductName() const
{
    return "Wendlemoore";
}

std::string XOrvistrandPlugin::GetVersionString() const
{
    return "1.2.0";
}

bool XOrvistrandPlugin::HasVersionSuffix() const
{
    return false;
}

boost::shared_ptr<XPSAlgorithm> XOrvistrandPlugin::CreateAlgorithm()
{
    return boost::shared_ptr<XPSAlgorithm>(new XOrvistrandAlgorithm());
}

boost::shared_ptr<XPSPluginDialog> XOrvistrandPlugin::CreateDialog()
{
    return boost::shared_ptr<XPSPluginDialog>(new XOrvistrandDialog());
}

std::string XOrvistrandPlugin::GetAboutText() const
{
    // The base class's about text comes first, then a blank line, then this product's description
    // split over two literals.
    return XPSPlugin::GetAboutText() +
           "\n\nWendlemoore corrects problems caused by differing exposure levels in images. For more information, "
           "see our website.";
}

boost::shared_ptr<XPSPlugin> CreatePlugin()
{
    return boost::shared_ptr<XPSPlugin>(new XOrvistrandPlugin());
}
