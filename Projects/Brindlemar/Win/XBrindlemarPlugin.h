#ifndef XBRINDLEMARPLUGIN_H
#define XBRINDLEMARPLUGIN_H

#include "XPSPlugin.h"

// The focus-repair filter towards the host: "Brindlemar" 1.4.0, its algorithm
// deconvolves the image's brightness with a defocus model of the lens.
class XBrindlemarPlugin : public XPSPlugin
{
public:
    ~XBrindlemarPlugin() override;

    std::string GetProductName() const override;
    std::string GetVersionString() const override;
    bool HasVersionSuffix() const override;
    boost::shared_ptr<XPSAlgorithm> CreateAlgorithm() override;
    boost::shared_ptr<XPSPluginDialog> CreateDialog() override;
    std::string GetAboutText() const override;
};

#endif
