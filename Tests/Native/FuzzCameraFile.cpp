// Fuzz target of the camera-file reader: any text is read without a fault or an exception,
// and every camera it keeps is listed under its maker with a pixel size a real sensor has.
// The nesting count that guards the XML parser's recursion never counts fewer levels than
// the parser opens.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "tinyxml.h"

#include "RealCameraOptics.h"
#include "XException.h"
#include "XKnownCameraCollection.h"
#include "XMLElementNesting.h"

namespace
{
// Nesting the parser's recursion takes in its stride under the sanitizers.
const std::size_t kSafelyParsed = 200;

// The most elements the parser opened around one node, counted without recursion.
std::size_t OpenedLevels(const TiXmlDocument& document)
{
    std::size_t deepest = 0;
    std::size_t depth = 0;
    const TiXmlNode* node = document.FirstChild();
    while (node != 0)
    {
        if (node->FirstChild() != 0)
        {
            deepest = std::max(deepest, ++depth);
            node = node->FirstChild();
            continue;
        }
        while (node != 0 && node->NextSibling() == 0)
        {
            node = node->Parent() == &document ? 0 : node->Parent();
            --depth;
        }
        if (node != 0)
            node = node->NextSibling();
    }
    return deepest;
}

void CheckNestingCount(const std::string& text)
{
    if (XMLNestsDeeperThan(text.c_str(), kSafelyParsed))
        return;
    TiXmlDocument document;
    document.Parse(text.c_str(), 0, TIXML_ENCODING_LEGACY);
    const std::size_t opened = OpenedLevels(document);
    if (opened > 0 && !XMLNestsDeeperThan(text.c_str(), opened - 1))
        std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckNestingCount(text);
    try
    {
        XKnownCameraCollection collection((XKnownCameraCollection::Path()), XKnownCameraCollection::Path());
        collection.LoadText(text);
        const boost::shared_ptr<std::vector<std::string>> makes = collection.GetManufacturers();
        for (const std::string& make : *makes)
        {
            const boost::shared_ptr<std::vector<std::string>> models = collection.GetModels(make);
            for (const std::string& model : *models)
            {
                if (!collection.IsKnownCamera(make, model))
                    std::abort();
                const boost::shared_ptr<XCameraModelDetails> details = collection.FindDetails(make, model);
                if (details && !IsRealPixelSize(details->GetPixelSize()))
                    std::abort();
            }
        }
    }
    catch (const XException&)
    {
        std::abort();
    }
    return 0;
}
