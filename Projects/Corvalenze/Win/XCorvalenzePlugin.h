#ifndef XCORVALENZEPLUGIN_H
#define XCORVALENZEPLUGIN_H

#include "XPSPlugin.h"

// The blur-synthesis filter towards the host: "Solvanta" 1.1.0, its algorithm
// blurs every plane with a defocus model of the lens and adds grain.
class XCorvalenzePlugin : public XPSPlugin
{
public:
    ~XCorvalenzePlugin() override;

    std::string GetProductName() const override;
    std::string GetVersionString() const override;
    bool HasVersionSuffix() const override;
    boost::shared_ptr<XPSAlgorithm> CreateAlgorithm() override;
    boost::shared_ptr<XPSPluginDialog> CreateDialog() override;
    std::string GetAboutText() const override;
};

#endif
