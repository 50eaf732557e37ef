/*
 * Keeps the user's chosen camera manufacturer and model, and mirrors that camera's pixel size into
 * a holder. Both constructors and both setters end in UpdatePixelSize, which looks the pair up in
 * the known-camera collection. The setters pass each new value to the collection's Remember calls
 * before that lookup.
 */
#include "XPixelSizeFromUserCameraSelection.h"

#include "CameraPlaceholders.h"
#include "XKnownCameraCollection.h"

namespace
{
// Each object gets its own holder, starting with a null value, so a copy never shares its pixel
// size with the object it was copied from.
boost::shared_ptr<XValueHoldingBox<float>> NewHolder()
{
    return boost::shared_ptr<XValueHoldingBox<float>>(new XValueHoldingBox<float>(boost::shared_ptr<float>()));
}
}

XPixelSizeFromUserCameraSelection::XPixelSizeFromUserCameraSelection()
    : manufacturer(GetKnownCameraCollection().GetLastUsedManufacturer()),
      model(GetKnownCameraCollection().GetLastUsedModel()), pixelSize(NewHolder())
{
    UpdatePixelSize();
}

XPixelSizeFromUserCameraSelection::XPixelSizeFromUserCameraSelection(const XPixelSizeFromUserCameraSelection& other)
    : manufacturer(other.manufacturer), model(other.model), pixelSize(NewHolder())
{
    UpdatePixelSize();
}

std::string XPixelSizeFromUserCameraSelection::GetManufacturer() const
{
    return manufacturer;
}

std::string XPixelSizeFromUserCameraSelection::GetModel() const
{
    return model;
}

void XPixelSizeFromUserCameraSelection::SetManufacturer(const std::string& newManufacturer, bool resetModel)
{
    manufacturer = newManufacturer;
    // The placeholder goes back before the lookup, so the old manufacturer's model is not looked
    // up under the new manufacturer.
    if (resetModel)
        model = CameraModelPlaceholder();
    GetKnownCameraCollection().RememberMake(manufacturer);
    UpdatePixelSize();
}

void XPixelSizeFromUserCameraSelection::SetModel(const std::string& newModel)
{
    model = newModel;
    GetKnownCameraCollection().RememberModel(model);
    UpdatePixelSize();
}

bool XPixelSizeFromUserCameraSelection::IsModelPlaceholder() const
{
    return model == CameraModelPlaceholder();
}

boost::shared_ptr<XValueHoldingBox<float>> XPixelSizeFromUserCameraSelection::GetPixelSizeHolder() const
{
    return pixelSize;
}

void XPixelSizeFromUserCameraSelection::UpdatePixelSize()
{
    const boost::shared_ptr<XCameraModelDetails> details = GetKnownCameraCollection().FindDetails(manufacturer, model);
    // Each update allocates a new float; when FindDetails finds no camera, the holder gets a null
    // pointer, meaning no pixel size.
    pixelSize->SetValue(details ? boost::shared_ptr<float>(new float(details->GetPixelSize()))
                                : boost::shared_ptr<float>());
}
