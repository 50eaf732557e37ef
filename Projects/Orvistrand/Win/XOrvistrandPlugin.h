#ifndef XORVISTRANDPLUGIN_H
#define XORVISTRANDPLUGIN_H

#include "XPSPlugin.h"

// The shadow-repair filter towards the host: "Wendlemoore" 1.2.0, its algorithm
// evens out differences of exposure by homomorphic filtering of the brightness.
class XOrvistrandPlugin : public XPSPlugin
{
public:
    ~XOrvistrandPlugin() override;

    std::string GetProductName() const override;
    std::string GetVersionString() const override;
    bool HasVersionSuffix() const override;
    boost::shared_ptr<XPSAlgorithm> CreateAlgorithm() override;
    boost::shared_ptr<XPSPluginDialog> CreateDialog() override;
    std::string GetAboutText() const override;
};

#endif
