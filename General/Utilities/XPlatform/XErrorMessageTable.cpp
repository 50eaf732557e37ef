/*
 * Maps error codes to texts, filled once by a filler function when the table is built, with a
 * default text for unknown codes. The product-text functions live in one static shared by all
 * tables and are read as each text is added, so a table filled before registration keeps empty
 * replacements.
 */
#include "XErrorMessageTable.h"

#include "XStringUtilities.h"

namespace
{
struct ProductTextSources
{
    XErrorMessageTable::ProductText productName;
    XErrorMessageTable::ProductText productVersion;
};

ProductTextSources& RegisteredProductTextSources()
{
    // A function-local static is set up on first use, so registration works whenever it is called.
    static ProductTextSources sources = {0, 0};
    return sources;
}

std::string TextFrom(XErrorMessageTable::ProductText source)
{
    return source ? source() : std::string();
}
}

XErrorMessageTable::XErrorMessageTable(Filler filler)
{
    filler(*this);
}

void XErrorMessageTable::SetDefaultMessage(const std::string& text)
{
    defaultMessage = text;
}

void XErrorMessageTable::AddMessage(int code, const std::string& text)
{
    const ProductTextSources& sources = RegisteredProductTextSources();
    const std::string withName = ReplaceAll(text, "PRODUCT_NAME", TextFrom(sources.productName));
    // insert leaves an existing entry alone, so a second text for the same code is dropped.
    messages.insert(std::make_pair(code, ReplaceAll(withName, "PRODUCT_VERSION", TextFrom(sources.productVersion))));
}

std::string XErrorMessageTable::GetMessage(int code) const
{
    const std::map<int, std::string>::const_iterator found = messages.find(code);
    return found == messages.end() ? defaultMessage : found->second;
}

bool XErrorMessageTable::HasMessage(int code) const
{
    return messages.find(code) != messages.end();
}

void XErrorMessageTable::SetProductTextSources(ProductText productName, ProductText productVersion)
{
    ProductTextSources& sources = RegisteredProductTextSources();
    sources.productName = productName;
    sources.productVersion = productVersion;
}
