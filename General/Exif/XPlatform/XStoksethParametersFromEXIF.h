#ifndef XSTOKSETHPARAMETERSFROMEXIF_H
#define XSTOKSETHPARAMETERSFROMEXIF_H

#include <string>

#include <boost/shared_ptr.hpp>

#include "XEXIFValues.h"

class XDataReader;
class XEXIFReader;

// What a defocus model needs from an EXIF block: the f-number (FNumber, else the APEX
// ApertureValue), the sensor's pixel size (FocalPlaneXResolution and its unit), and
// the camera's make and model. The block comes from outside: a tag of an unexpected
// type, a zero denominator, an unknown unit, or a value outside what real cameras have
// (RealCameraOptics.h) counts as absent, so reading never fails on the block's content.
class XStoksethParametersFromEXIF
{
public:
    enum Tag
    {
        kMakeTag = 271,
        kModelTag = 272,
        kFNumberTag = 33437,
        kApertureValueTag = 37378,
        kFocalPlaneXResolutionTag = 41486,
        kFocalPlaneResolutionUnitTag = 41488
    };

    // Reads the block of `source` (empty: a document without EXIF data).
    explicit XStoksethParametersFromEXIF(const boost::shared_ptr<XDataReader>& source);

    // With an EXIF IFD: the f-number when known, the pixel size when the optics are
    // complete and it is known, then the make and model. Without one: all empty.
    boost::shared_ptr<XEXIFValues> GetValues() const;

    bool HasEXIFIFD() const;
    // An aperture tag and both focal-plane tags of the expected types are present.
    bool HasCompleteOptics() const;
    bool HasFNumberTag() const;
    bool HasApertureValueTag() const;

private:
    void ReadAvailability(const XEXIFReader& reader);
    void ReadFNumber(const XEXIFReader& reader);
    void ReadPixelSize(const XEXIFReader& reader);
    // The make or model text: the EXIF IFD's when present there, else IFD 0's.
    static boost::shared_ptr<std::string> ReadText(const XEXIFReader& reader, int tag);

    bool hasEXIFIFD;
    bool completeOptics;
    bool hasFNumber;
    bool hasApertureValue;
    boost::shared_ptr<float> fNumber;
    boost::shared_ptr<float> pixelSize;
    boost::shared_ptr<std::string> make;
    boost::shared_ptr<std::string> model;
};

boost::shared_ptr<XStoksethParametersFromEXIF> MakeStoksethParametersFromEXIF(
    const boost::shared_ptr<XDataReader>& source);

#endif
