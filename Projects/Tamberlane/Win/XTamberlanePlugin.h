/*
 * Each call to CreateAlgorithm or CreateDialog returns a new object, the name and version strings
 * are fixed, and HasVersionSuffix always answers false.
 */
#ifndef XTAMBERLANEPLUGIN_H
#define XTAMBERLANEPLUGIN_H

#include "XPSPlugin.h"

// The noise-reduction filter towards the host: "Tamberlane" 1.2.0.
class XTamberlanePlugin : public XPSPlugin
{
public:
    ~XTamberlanePlugin() override;

    std::string GetProductName() const override;
    std::string GetVersionString() const override;
    bool HasVersionSuffix() const override;
    boost::shared_ptr<XPSAlgorithm> CreateAlgorithm() override;
    boost::shared_ptr<XPSPluginDialog> CreateDialog() override;
    std::string GetAboutText() const override;
};

#endif
