/*
 * Gives the test filter its fixed name and version, a version suffix switched by the VersionSuffix
 * option, factories for its algorithm and dialog, and CreatePlugin, through which the framework
 * reaches the plug-in.
 */
#include "TestFilterPlugin.h"

#include "TestFilterAlgorithm.h"
#include "TestFilterDialog.h"
#include "TestFilterOptions.h"

std::string TestFilterPlugin::GetProductName() const
{
    return "Inverter Test";
}

std::string TestFilterPlugin::GetVersionString() const
{
    return "0.9.1";
}

bool TestFilterPlugin::HasVersionSuffix() const
{
    // Read on each call, so a test that changes the option between calls sees the new answer.
    return GetTestFilterOption("VersionSuffix") == "yes";
}

boost::shared_ptr<XPSAlgorithm> TestFilterPlugin::CreateAlgorithm()
{
    return boost::shared_ptr<XPSAlgorithm>(new TestFilterAlgorithm());
}

boost::shared_ptr<XPSPluginDialog> TestFilterPlugin::CreateDialog()
{
    return boost::shared_ptr<XPSPluginDialog>(new TestFilterDialog());
}

std::string TestFilterPlugin::GetAboutText() const
{
    // Extends the base about text rather than replacing it.
    return XPSPlugin::GetAboutText() + "\n\nInverter Test inverts images for the framework's tests.";
}

boost::shared_ptr<XPSPlugin> CreatePlugin()
{
    return boost::shared_ptr<XPSPlugin>(new TestFilterPlugin());
}
