#ifndef PLUGINWITHOUTFILTER_H
#define PLUGINWITHOUTFILTER_H

#include <string>

#include <boost/shared_ptr.hpp>

#include "XPSPlugin.h"

// A plug-in of the tests that processes no pixels and shows no dialog of its own: a product name
// and a version without suffix, no algorithm and no dialog.
class PluginWithoutFilter : public XPSPlugin
{
public:
    PluginWithoutFilter(const std::string& productName, const std::string& version)
        : productName(productName), version(version)
    {
    }

    std::string GetProductName() const override { return productName; }
    std::string GetVersionString() const override { return version; }
    bool HasVersionSuffix() const override { return false; }
    boost::shared_ptr<XPSAlgorithm> CreateAlgorithm() override { return boost::shared_ptr<XPSAlgorithm>(); }
    boost::shared_ptr<XPSPluginDialog> CreateDialog() override { return boost::shared_ptr<XPSPluginDialog>(); }

private:
    const std::string productName;
    const std::string version;
};

#endif
