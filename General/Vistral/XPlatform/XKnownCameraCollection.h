#ifndef XKNOWNCAMERACOLLECTION_H
#define XKNOWNCAMERACOLLECTION_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "XCameraModelDetails.h"

class TiXmlDocument;
class TiXmlElement;

// The cameras of the camera file "cameradetails.xml": manufacturer elements at the top of
// the document, each with a "name" element and then "camera" elements whose first child
// element holds the model name, the next one the pixel size in metres and an optional
// third a second number:
//
//   <manufacturer><name>Make1</name>
//     <camera><model>Z1</model><pixelsize>8.47e-6</pixelsize></camera>
//   </manufacturer>
//
// Manufacturers are listed in byte order of their names after the placeholder
// " Manufacturer...", each with its models in file order after " Model...". Cameras are
// known by manufacturer and model together. The file is edited by hand: nodes that are
// not of this shape (comments, a camera without a model, a pixel size that no real
// sensor has, RealCameraOptics.h) are left out and reading goes on. A file nested deeper
// than a camera file ever is (16 levels) is refused as malformed before it is parsed.
class XKnownCameraCollection
{
public:
    typedef boost::shared_ptr<std::string> Path;

    // The collection of the process: built at the first use from the camera file found
    // in the maker's common folder, else beside the plug-in, and never rebuilt.
    static XKnownCameraCollection& Instance();

    // Only the placeholders, then the first file that exists and loads: `first`, else
    // `second` (either may be empty).
    XKnownCameraCollection(const Path& first, const Path& second);

    // Reads the file; false (and nothing changed) when it cannot be read, is not
    // well-formed XML or is nested too deep.
    bool LoadFile(const std::string& path);
    // The same for the file's text.
    bool LoadText(const std::string& text);
    void ParseDocument(const TiXmlDocument& document);

    // A camera file was read and listed at least one manufacturer.
    bool IsLoaded() const;
    bool IsKnownManufacturer(const std::string& manufacturer) const;
    bool IsKnownCamera(const std::string& manufacturer, const std::string& model) const;
    boost::shared_ptr<std::vector<std::string>> GetManufacturers() const;
    // The manufacturer's models; an unknown manufacturer fails an assertion.
    boost::shared_ptr<std::vector<std::string>> GetModels(const std::string& manufacturer) const;
    // A copy of the camera's details, or empty when the camera is not known.
    boost::shared_ptr<XCameraModelDetails> FindDetails(const std::string& manufacturer, const std::string& model) const;

    // The last camera chosen, when the file lists it; else the placeholders.
    std::string GetLastUsedManufacturer() const;
    std::string GetLastUsedModel() const;
    // Remember a choice other than the placeholder; a new make resets the model.
    void RememberMake(const std::string& manufacturer);
    void RememberModel(const std::string& model);

private:
    void ReadManufacturer(const TiXmlElement& manufacturer);
    void ReadCamera(const std::string& manufacturer, const TiXmlElement& camera);

    std::map<std::string, std::vector<std::string>> manufacturers;
    std::map<std::pair<std::string, std::string>, XCameraModelDetails> models;
    bool loaded;
};

// A new collection from the camera file where Instance looks for it. When none loads, the
// maker's common folder is created (so that the file's place exists for the next run);
// failing to create it does not stop the filter.
XKnownCameraCollection* CreateKnownCameraCollection();

XKnownCameraCollection& GetKnownCameraCollection();
bool IsKnownCameraCollectionLoaded();

#endif
