/*
 * Takes the product name and version from the plug-in object through one lazily created
 * XProductInfo. It hands the same texts to placeholder replacement, and to the error-message
 * tables through two file-local functions.
 */
#include "XPSPluginProductInfo.h"

#include <boost/shared_ptr.hpp>

#include "XErrorMessageTable.h"
#include "XPSPlugin.h"
#include "XStringUtilities.h"

namespace
{
std::string ProductName()
{
    return GetProductInfo().GetProductName();
}

std::string ProductVersion()
{
    return GetProductInfo().GetVersionString();
}
}

std::string XPSPluginProductInfo::GetProductName() const
{
    return GetPlugin().GetProductName();
}

std::string XPSPluginProductInfo::GetVersionString() const
{
    return GetPlugin().GetVersionString();
}

XProductInfo& GetProductInfo()
{
    static const boost::shared_ptr<XProductInfo> productInfo(new XPSPluginProductInfo());
    return *productInfo;
}

std::string ReplaceProductPlaceholders(const std::string& text)
{
    // PRODUCT_NAME is replaced first, so a name that contains PRODUCT_VERSION has that replaced as
    // well.
    return ReplaceAll(ReplaceAll(text, "PRODUCT_NAME", ProductName()), "PRODUCT_VERSION", ProductVersion());
}

void RegisterProductTextsForMessageTables()
{
    XErrorMessageTable::SetProductTextSources(&ProductName, &ProductVersion);
}
