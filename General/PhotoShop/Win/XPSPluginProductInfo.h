#ifndef XPSPLUGINPRODUCTINFO_H
#define XPSPLUGINPRODUCTINFO_H

#include <string>

#include "XProductInfo.h"

// The product information of the plug-in object of the process.
class XPSPluginProductInfo : public XProductInfo
{
public:
    std::string GetProductName() const override;
    std::string GetVersionString() const override;
};

// The product information of the process, created on first use.
XProductInfo& GetProductInfo();

// The text with every PRODUCT_NAME replaced by the product's name and then every
// PRODUCT_VERSION by its version.
std::string ReplaceProductPlaceholders(const std::string& text);

// Makes the error-message tables name this product.
void RegisterProductTextsForMessageTables();

#endif
