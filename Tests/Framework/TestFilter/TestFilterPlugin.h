/*
 * Declares the test filter's plug-in object, whose overrides supply its name, version, suffix
 * switch, about text and the algorithm and dialog it creates.
 */
#ifndef TESTFILTERPLUGIN_H
#define TESTFILTERPLUGIN_H

#include "XPSPlugin.h"

// A filter that exists only for the framework's tests.
class TestFilterPlugin : public XPSPlugin
{
public:
    std::string GetProductName() const override;
    std::string GetVersionString() const override;
    bool HasVersionSuffix() const override;
    boost::shared_ptr<XPSAlgorithm> CreateAlgorithm() override;
    boost::shared_ptr<XPSPluginDialog> CreateDialog() override;
    std::string GetAboutText() const override;
};

#endif
