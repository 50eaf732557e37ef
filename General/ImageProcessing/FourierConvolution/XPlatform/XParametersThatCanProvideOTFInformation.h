#ifndef XPARAMETERSTHATCANPROVIDEOTFINFORMATION_H
#define XPARAMETERSTHATCANPROVIDEOTFINFORMATION_H

#include <string>

#include <boost/shared_ptr.hpp>

#include "XOTFParameters.h"
#include "XSelfDescriber.h"

class XPixelSizeFromUserCameraSelection;

// The parameters of a product that filters with an OTF: the user's blur amount and, when
// the document's EXIF data give the f-number but not the pixel size, the user's choice of
// camera. For every processing level they yield the OTF parameters: the Stokseth model
// when EXIF gives the f-number and EXIF or the chosen camera the pixel size, else the
// plain disc. A pixel size whose model no tile can hold with that f-number at some amount
// of the slider (OTFTileCanHold) counts as absent: EXIF's gives way to the chosen camera,
// the chosen camera's to the disc. They also compose the status texts of the
// camera-selecting dialog.
class XParametersThatCanProvideOTFInformation : public XSelfDescriber
{
public:
    // A camera selection is made when the document's EXIF data give the f-number but not
    // the pixel size.
    explicit XParametersThatCanProvideOTFInformation(float amount);
    // A deep copy: the copy's camera selection is its own.
    XParametersThatCanProvideOTFInformation(const XParametersThatCanProvideOTFInformation& other);
    ~XParametersThatCanProvideOTFInformation() override;

    // The OTF parameters of the full image: GetOTFParametersForLevel(0).
    virtual boost::shared_ptr<XOTFParameters> GetOTFParameters() const;
    // The OTF parameters at a level (0 or below), a new object per call: radius
    // amount x 2^level, and for the Stokseth model the EXIF f-number and the pixel size
    // x 2^-level.
    virtual boost::shared_ptr<XOTFParameters> GetOTFParametersForLevel(int level) const;

    float GetAmount() const;
    void SetAmount(float amount);

    // The pixel size the Stokseth model uses (metres): EXIF's, else the chosen camera's.
    // Without either, an assertion fails.
    float GetPixelSize() const;
    bool HasCameraSelection() const;
    // The camera selection; an assertion fails when there is none.
    boost::shared_ptr<XPixelSizeFromUserCameraSelection> GetCameraSelection() const;

    // Where the optics come from, for the dialog's message line; `withSuggestion` adds the
    // camera that EXIF names while the user is asked to choose one.
    std::string GetCameraStatusMessage(bool withSuggestion) const;
    // "   (EXIF suggests <make> <model>)", "   (No camera suggestion from EXIF)", or empty
    // without EXIF optics.
    std::string GetEXIFSuggestion() const;

    // The pixel size is to come from the chosen camera: EXIF gives the f-number and not a
    // pixel size the model can use, and these parameters hold a selection.
    bool CameraSelectionApplies() const;
    // No camera the model can use is chosen: the placeholder, or a camera whose pixel size
    // no tile can hold with the EXIF f-number (treated as no choice, the plain disc).
    bool IsCameraPlaceholderSelected() const;
    bool HasValidCameraSelection() const;

private:
    bool ChosenCameraFitsTiles() const;

    XParametersThatCanProvideOTFInformation& operator=(const XParametersThatCanProvideOTFInformation&);

    float amount;
    boost::shared_ptr<XPixelSizeFromUserCameraSelection> cameraSelection;
};

// A selection in its initial state (the last camera chosen) when the document's EXIF data
// give the f-number but not the pixel size; otherwise empty.
boost::shared_ptr<XPixelSizeFromUserCameraSelection> MakeInitialCameraSelection();

// The optics follow the Stokseth model: complete EXIF optics that tiles can hold, or a valid
// camera choice.
bool CameraSelectionActive(const XParametersThatCanProvideOTFInformation& parameters);

#endif
