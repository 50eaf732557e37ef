#include "XParametersThatCanProvideOTFInformation.h"

#include <cmath>

#include "GetDocumentEXIFOptics.h"
#include "OTFTileSize.h"
#include "XAssert.h"
#include "XKnownCameraCollection.h"
#include "XLogarithmicSliderMapping.h"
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

// Whether a tile holds the Stokseth model of these optics at every amount the slider sets. The blur's extent is
// linear in the amount, so the two ends tell. Optics of real cameras can still fail: small pixels behind a lens
// stopped far down spread a small defocus over more pixels than the largest tile has room for.
bool StoksethModelFitsTiles(float fNumber, float pixelSize)
{
    for (const float amount : {0.0f, kDeblurSliderMapping.maximum})
        if (!OTFTileCanHold(XStoksethOTFParameters(amount, fNumber, pixelSize)))
            return false;
    return true;
}

float DocumentFNumber()
{
    return *GetDocumentEXIFOptics()->GetFStopHolder()->GetValue();
}

// The document's optics give both values and a tile holds their model. A pixel size that no tile can hold with
// the f-number counts as absent: the chosen camera, else the plain disc, stands in as for a photograph without one.
bool HasModelledEXIFOptics()
{
    return HasCompleteEXIFOptics() &&
           StoksethModelFitsTiles(DocumentFNumber(), *GetDocumentEXIFOptics()->GetPixelSizeHolder()->GetValue());
}

bool DocumentGivesFNumberOnly()
{
    return !EXIFLacksFNumber() && !HasModelledEXIFOptics();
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
    const float fNumber = DocumentFNumber();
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
    if (HasModelledEXIFOptics())
        return *GetDocumentEXIFOptics()->GetPixelSizeHolder()->GetValue();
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
    if (HasModelledEXIFOptics())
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

bool XParametersThatCanProvideOTFInformation::ChosenCameraFitsTiles() const
{
    const boost::shared_ptr<float> pixelSize = cameraSelection->GetPixelSizeHolder()->GetValue();
    return pixelSize && StoksethModelFitsTiles(DocumentFNumber(), *pixelSize);
}

bool XParametersThatCanProvideOTFInformation::IsCameraPlaceholderSelected() const
{
    return CameraSelectionApplies() && (cameraSelection->IsModelPlaceholder() || !ChosenCameraFitsTiles());
}

bool XParametersThatCanProvideOTFInformation::HasValidCameraSelection() const
{
    return CameraSelectionApplies() && !cameraSelection->IsModelPlaceholder() && ChosenCameraFitsTiles();
}

bool CameraSelectionActive(const XParametersThatCanProvideOTFInformation& parameters)
{
    return HasModelledEXIFOptics() || parameters.HasValidCameraSelection();
}
