#ifndef XPIXELSIZEFROMUSERCAMERASELECTION_H
#define XPIXELSIZEFROMUSERCAMERASELECTION_H

#include <string>

#include <boost/shared_ptr.hpp>

#include "XValueHoldingBox.h"

// The camera the user chooses when the document's EXIF data give the f-number but not
// the pixel size. Its pixel-size holder holds the chosen camera's pixel size from the
// camera file, or no value while no known camera is chosen. Every choice other than a
// placeholder is remembered at once for the next selection, in any of the filters.
class XPixelSizeFromUserCameraSelection
{
public:
    // Starts at the last camera chosen, when the camera file still lists it.
    XPixelSizeFromUserCameraSelection();
    // The same camera with a holder of its own.
    XPixelSizeFromUserCameraSelection(const XPixelSizeFromUserCameraSelection& other);

    std::string GetManufacturer() const;
    std::string GetModel() const;
    // With `resetModel` the model returns to the placeholder.
    void SetManufacturer(const std::string& manufacturer, bool resetModel);
    void SetModel(const std::string& model);
    bool IsModelPlaceholder() const;

    boost::shared_ptr<XValueHoldingBox<float>> GetPixelSizeHolder() const;
    // Puts the pixel size of the chosen camera (or none) into the holder.
    void UpdatePixelSize();

private:
    XPixelSizeFromUserCameraSelection& operator=(const XPixelSizeFromUserCameraSelection&);

    std::string manufacturer;
    std::string model;
    boost::shared_ptr<XValueHoldingBox<float>> pixelSize;
};

#endif
