#include "XKnownCameraCollection.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tinyxml.h"

#include "CameraPlaceholders.h"
#include "LastUsedCamera.h"
#include "RealCameraOptics.h"
#include "XAssert.h"
#include "XMLElementNesting.h"

namespace
{
// A camera file nests three levels (manufacturer, camera, value). The parser recurses once
// per level and a thread's stack holds a few thousand of them, so a file nested deeper
// than this is refused as malformed before it is parsed.
const std::size_t kDeepestNesting = 16;

// The text of an element: the value of its first child when that is text, the empty
// text for an element without children; false when the first child is not text.
bool TextOf(const TiXmlElement* element, std::string& text)
{
    if (element == 0)
        return false;
    const TiXmlNode* child = element->FirstChild();
    if (child == 0)
    {
        text.clear();
        return true;
    }
    if (child->ToText() == 0)
        return false;
    text = child->ValueStr();
    return true;
}

// A number as the C library reads one (leading blanks, sign, digits, point, exponent);
// false when the text does not start with one.
bool ParseNumber(const std::string& text, double& value)
{
    const char* start = text.c_str();
    char* end = 0;
    value = std::strtod(start, &end);
    return end != start;
}
}

XKnownCameraCollection::XKnownCameraCollection(const Path& first, const Path& second) : loaded(false)
{
    manufacturers[CameraMakePlaceholder()] = std::vector<std::string>(1, CameraModelPlaceholder());
    if (first && LoadFile(*first))
        return;
    if (second)
        LoadFile(*second);
}

bool XKnownCameraCollection::LoadFile(const std::string& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file)
        return false;
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return LoadText(text);
}

bool XKnownCameraCollection::LoadText(const std::string& text)
{
    // The text is parsed as single bytes: TinyXML's UTF-8 mode reads past the end of a text
    // that stops inside a multi-byte character. Names keep their bytes either way; only a
    // leading UTF-8 byte-order mark, which that mode would skip, is skipped here.
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    const std::size_t start = text.compare(0, byteOrderMark.size(), byteOrderMark) == 0 ? byteOrderMark.size() : 0;
    if (XMLNestsDeeperThan(text.c_str() + start, kDeepestNesting))
        return false;
    TiXmlDocument document;
    document.Parse(text.c_str() + start, 0, TIXML_ENCODING_LEGACY);
    if (document.Error())
        return false;
    ParseDocument(document);
    return true;
}

void XKnownCameraCollection::ParseDocument(const TiXmlDocument& document)
{
    // The manufacturers stand at the top of the document; whatever stands beside them
    // and is not an element (a comment, a declaration) is passed over.
    for (const TiXmlElement* manufacturer = document.FirstChildElement("manufacturer"); manufacturer != 0;
         manufacturer = manufacturer->NextSiblingElement())
        ReadManufacturer(*manufacturer);
    loaded = manufacturers.size() > 1;
}

void XKnownCameraCollection::ReadManufacturer(const TiXmlElement& manufacturer)
{
    std::string name;
    if (!TextOf(manufacturer.FirstChildElement("name"), name) || name.empty())
        return;
    for (const TiXmlElement* camera = manufacturer.FirstChildElement("camera"); camera != 0;
         camera = camera->NextSiblingElement())
        ReadCamera(name, *camera);
}

void XKnownCameraCollection::ReadCamera(const std::string& manufacturer, const TiXmlElement& camera)
{
    const TiXmlElement* modelElement = camera.FirstChildElement();
    const TiXmlElement* pixelSizeElement = modelElement ? modelElement->NextSiblingElement() : 0;
    std::string model, pixelSizeText;
    double pixelSize = 0;
    // A camera without a model, or whose pixel size is not one a real sensor has, would
    // give the defocus model nothing it could use: it is left out.
    if (!TextOf(modelElement, model) || !TextOf(pixelSizeElement, pixelSizeText) ||
        !ParseNumber(pixelSizeText, pixelSize) || !IsRealPixelSize(float(pixelSize)))
        return;
    const TiXmlElement* secondElement = pixelSizeElement->NextSiblingElement();
    std::string secondText;
    double second = pixelSize;
    if (secondElement != 0 && TextOf(secondElement, secondText))
        second = std::atof(secondText.c_str());

    std::vector<std::string>& list = manufacturers[manufacturer];
    if (list.empty())
        list.push_back(CameraModelPlaceholder());
    list.push_back(model);
    models.insert(std::make_pair(std::make_pair(manufacturer, model),
                                 XCameraModelDetails(manufacturer, model, float(pixelSize), float(second))));
}

bool XKnownCameraCollection::IsLoaded() const
{
    return loaded;
}

bool XKnownCameraCollection::IsKnownManufacturer(const std::string& manufacturer) const
{
    return manufacturers.count(manufacturer) != 0;
}

bool XKnownCameraCollection::IsKnownCamera(const std::string& manufacturer, const std::string& model) const
{
    const std::map<std::string, std::vector<std::string>>::const_iterator found = manufacturers.find(manufacturer);
    if (found == manufacturers.end())
        return false;
    for (const std::string& listed : found->second)
        if (listed == model)
            return true;
    return false;
}

boost::shared_ptr<std::vector<std::string>> XKnownCameraCollection::GetManufacturers() const
{
    boost::shared_ptr<std::vector<std::string>> names(new std::vector<std::string>());
    for (const auto& manufacturer : manufacturers)
        names->push_back(manufacturer.first);
    return names;
}

boost::shared_ptr<std::vector<std::string>> XKnownCameraCollection::GetModels(const std::string& manufacturer) const
{
    const std::map<std::string, std::vector<std::string>>::const_iterator found = manufacturers.find(manufacturer);
    XASSERT(found != manufacturers.end());
    return boost::shared_ptr<std::vector<std::string>>(new std::vector<std::string>(found->second));
}

boost::shared_ptr<XCameraModelDetails> XKnownCameraCollection::FindDetails(const std::string& manufacturer,
                                                                           const std::string& model) const
{
    const std::map<std::pair<std::string, std::string>, XCameraModelDetails>::const_iterator found =
        models.find(std::make_pair(manufacturer, model));
    if (found == models.end())
        return boost::shared_ptr<XCameraModelDetails>();
    return boost::shared_ptr<XCameraModelDetails>(new XCameraModelDetails(found->second));
}

std::string XKnownCameraCollection::GetLastUsedManufacturer() const
{
    const boost::shared_ptr<std::string> make = GetLastCameraMake();
    if (make && IsKnownManufacturer(*make))
        return *make;
    return CameraMakePlaceholder();
}

std::string XKnownCameraCollection::GetLastUsedModel() const
{
    const boost::shared_ptr<std::string> model = GetLastCameraModel();
    if (model && IsKnownCamera(GetLastUsedManufacturer(), *model))
        return *model;
    return CameraModelPlaceholder();
}

void XKnownCameraCollection::RememberMake(const std::string& manufacturer)
{
    if (manufacturer == CameraMakePlaceholder())
        return;
    SetLastCameraMake(manufacturer);
    SetLastCameraModel(CameraModelPlaceholder());
}

void XKnownCameraCollection::RememberModel(const std::string& model)
{
    if (model != CameraModelPlaceholder())
        SetLastCameraModel(model);
}
