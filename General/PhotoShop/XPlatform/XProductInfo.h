#ifndef XPRODUCTINFO_H
#define XPRODUCTINFO_H

#include <string>

// The product's name and version for code that does not know the plug-in object
// (message tables, texts with product placeholders).
class XProductInfo
{
public:
    virtual ~XProductInfo();

    virtual std::string GetProductName() const = 0;
    virtual std::string GetVersionString() const = 0;
};

#endif
