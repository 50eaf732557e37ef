#include "XParametersThatCanProvideOTFInformation.h"

#include <cmath>

#include "GetDocumentEXIFOptics.h"
#include "XAssert.h"
#include "XKnownCameraCollection.h"
#include "XPSEXIF.h"
#include "XPSMakerAddresses.h"
#include "XPixelSizeFromUserCameraSelection.h"
#include "XStoksethOTFParameters.h"

namespace
{
// 2^level in double precision; the product with a float is stored as a float.
float ScaledByLevel(float value, int level)
{
    return float(value * std::pow(2.0, level));
}

bool DocumentGivesFNumberOnly()
{
    const boost::shared_ptr<XPixelSizeAndFStopFromEXIF> optics = GetDocumentEXIFOptics();
    return optics && EXIFHasFNumber(*optics) && !EXIFHasPixelSize(*optics);
}
}

boost::shared_ptr<XPixelSizeFromUserCameraSelection> MakeInitialCameraSelection()
{
    if (!DocumentGivesFNumberOnly())
        return boost::shared_ptr<XPixelSizeFromUserCameraSelection>();
    return boost::shared_ptr<XPixelSizeFromUserCameraSelection>(new XPixelSizeFromUserCameraSelection());
}

XParametersThatCanProvideOTFInformation::XParametersThatCanProvideOTFInformation(float newAmount)
    : amount(newAmount), cameraSelection(MakeInitialCameraSelection())
{
}

XParametersThatCanProvideOTFInformation::XParametersThatCanProvideOTFInformation(
    const XParametersThatCanProvideOTFInformation& other)
    : XSelfDescriber(other), amount(other.amount)
{
    if (other.cameraSelection)
        cameraSelection.reset(new XPixelSizeFromUserCameraSelection(*other.cameraSelection));
}

XParametersThatCanProvideOTFInformation::~XParametersThatCanProvideOTFInformation()
{
}

boost::shared_ptr<XOTFParameters> XParametersThatCanProvideOTFInformation::GetOTFParameters() const
{
    return GetOTFParametersForLevel(0);
}

boost::shared_ptr<XOTFParameters> XParametersThatCanProvideOTFInformation::GetOTFParametersForLevel(int level) const
{
    const float radius = ScaledByLevel(amount, level);
    if (!CameraSelectionActive(*this))
        return boost::shared_ptr<XOTFParameters>(new XOTFParameters(radius));
    const float fNumber = *GetDocumentEXIFOptics()->GetFStopHolder()->GetValue();
    // A coarser level has larger pixels.
    const float pixelSize = ScaledByLevel(GetPixelSize(), -level);
    return boost::shared_ptr<XOTFParameters>(new XStoksethOTFParameters(radius, fNumber, pixelSize));
}

float XParametersThatCanProvideOTFInformation::GetAmount() const
{
    return amount;
}

void XParametersThatCanProvideOTFInformation::SetAmount(float newAmount)
{
    amount = newAmount;
}

float XParametersThatCanProvideOTFInformation::GetPixelSize() const
{
    XASSERT(CameraSelectionActive(*this));
    const boost::shared_ptr<XPixelSizeAndFStopFromEXIF> optics = GetDocumentEXIFOptics();
    if (optics && EXIFHasPixelSize(*optics))
        return *optics->GetPixelSizeHolder()->GetValue();
    // The camera file's figure, used as it stands.
    return *cameraSelection->GetPixelSizeHolder()->GetValue();
}

bool XParametersThatCanProvideOTFInformation::HasCameraSelection() const
{
    return static_cast<bool>(cameraSelection);
}

boost::shared_ptr<XPixelSizeFromUserCameraSelection> XParametersThatCanProvideOTFInformation::GetCameraSelection() const
{
    XASSERT(cameraSelection);
    return cameraSelection;
}

std::string XParametersThatCanProvideOTFInformation::GetCameraStatusMessage(bool withSuggestion) const
{
    if (!HostProvidesEXIF())
        return "This host application does not provide access to the information Vistral requires.";
    if (EXIFLacksFNumber())
        return "Not enough info present for modelling.";
    if (cameraSelection && !IsKnownCameraCollectionLoaded())
        return std::string("NO CAMERA PROFILES LOADED - contact ") + kSupportEMailAddress + " for assistance.";
    if (HasCompleteEXIFOptics())
        return "Camera information has been supplied by EXIF data from the image.";
    if (HasValidCameraSelection())
        return "Using camera chosen below." + (withSuggestion ? GetEXIFSuggestion() : std::string());
    if (IsCameraPlaceholderSelected())
        return "Please select a camera from the list." + (withSuggestion ? GetEXIFSuggestion() : std::string());
    return std::string();
}

std::string XParametersThatCanProvideOTFInformation::GetEXIFSuggestion() const
{
    const boost::shared_ptr<XPixelSizeAndFStopFromEXIF> optics = GetDocumentEXIFOptics();
    if (!optics)
        return std::string();
    const boost::shared_ptr<std::string> make = optics->GetMake();
    if (!make)
        return "   (No camera suggestion from EXIF)";
    // A block may name the make and not the model: the model is then empty.
    const boost::shared_ptr<std::string> model = optics->GetModel();
    return "   (EXIF suggests " + *make + " " + (model ? *model : std::string()) + ")";
}

bool XParametersThatCanProvideOTFInformation::CameraSelectionApplies() const
{
    return cameraSelection && DocumentGivesFNumberOnly();
}

bool XParametersThatCanProvideOTFInformation::IsCameraPlaceholderSelected() const
{
    return CameraSelectionApplies() && cameraSelection->IsModelPlaceholder();
}

bool XParametersThatCanProvideOTFInformation::HasValidCameraSelection() const
{
    return CameraSelectionApplies() && !cameraSelection->IsModelPlaceholder();
}

bool CameraSelectionActive(const XParametersThatCanProvideOTFInformation& parameters)
{
    return HasCompleteEXIFOptics() || parameters.HasValidCameraSelection();
}
