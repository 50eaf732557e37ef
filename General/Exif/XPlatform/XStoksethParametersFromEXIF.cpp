/*
 * Reads the f-number, pixel size, make and model from a document's EXIF block through XEXIFReader.
 * The constructor does all the reading and stores the results. Tag types are checked before any
 * typed getter runs, because a getter asserts on a wrong type. A zero denominator, an unknown unit
 * or a value that fails the RealCameraOptics tests leaves a pointer empty instead of failing.
 * GetValues then copies the stored pointers into a fresh XEXIFValues.
 */
#include "XStoksethParametersFromEXIF.h"

#include <cmath>

#include "RealCameraOptics.h"
#include "XEXIFReader.h"
#include "XEXIFUnit.h"

namespace
{
const int kEXIF = XEXIFReader::kEXIFIFD;

// A measured quantity of the optics: one that real cameras have, or unknown.
boost::shared_ptr<float> RealValue(double value, bool (*isReal)(float))
{
    // The test runs on the float that will be stored, so rounding cannot slip an out-of-range
    // double past it.
    const float stored = float(value);
    if (!isReal(stored))
        return boost::shared_ptr<float>();
    return boost::shared_ptr<float>(new float(stored));
}

// Numerator / denominator of an unsigned rational entry, in double precision; empty
// for a zero denominator (lenses without electronic contacts write FNumber 0/0).
bool RationalQuotient(const XEXIFReader& reader, int tag, double& quotient)
{
    const std::pair<std::uint32_t, std::uint32_t> parts = reader.GetEntries().GetUnsignedRationalParts(kEXIF, tag);
    if (parts.second == 0)
        return false;
    // For example, FNumber 28/10 gives 2.8.
    quotient = double(parts.first) / double(parts.second);
    return true;
}
}

XStoksethParametersFromEXIF::XStoksethParametersFromEXIF(const boost::shared_ptr<XDataReader>& source)
    : hasEXIFIFD(false), completeOptics(false), hasFNumber(false), hasApertureValue(false)
{
    const XEXIFReader reader(source);
    hasEXIFIFD = reader.HasEXIFIFD();
    if (hasEXIFIFD)
        ReadAvailability(reader);
    // Make and model are read even without an EXIF IFD, from IFD 0, but GetValues drops them in
    // that case.
    make = ReadText(reader, kMakeTag);
    model = ReadText(reader, kModelTag);
}

void XStoksethParametersFromEXIF::ReadAvailability(const XEXIFReader& reader)
{
    hasFNumber = reader.HasEntryOfType(kEXIF, kFNumberTag, kTIFFRational);
    hasApertureValue = reader.HasEntryOfType(kEXIF, kApertureValueTag, kTIFFRational);
    // Both focal-plane tags must have their expected types, since ReadPixelSize reads them with
    // typed getters.
    completeOptics = (hasFNumber || hasApertureValue) &&
                     reader.HasEntryOfType(kEXIF, kFocalPlaneXResolutionTag, kTIFFRational) &&
                     reader.HasEntryOfType(kEXIF, kFocalPlaneResolutionUnitTag, kTIFFShort);
    // The f-number is read whether or not the optics are complete, so it can be known without a
    // pixel size.
    ReadFNumber(reader);
    if (completeOptics)
        ReadPixelSize(reader);
}

void XStoksethParametersFromEXIF::ReadFNumber(const XEXIFReader& reader)
{
    double quotient = 0;
    if (hasFNumber && RationalQuotient(reader, kFNumberTag, quotient))
        fNumber = RealValue(quotient, IsRealFNumber);
    // An FNumber that gives no usable value counts as absent: the APEX value stands in.
    if (!fNumber && hasApertureValue && RationalQuotient(reader, kApertureValueTag, quotient))
        fNumber = RealValue(std::exp(std::log(2.0) * quotient * 0.5), IsRealFNumber);
}

void XStoksethParametersFromEXIF::ReadPixelSize(const XEXIFReader& reader)
{
    // The short type of this tag was checked in completeOptics, so the getter cannot assert here.
    const int unit = reader.GetShort(kEXIF, kFocalPlaneResolutionUnitTag);
    double resolution = 0;
    if (XEXIFUnit::IsLengthUnit(unit) && RationalQuotient(reader, kFocalPlaneXResolutionTag, resolution))
        pixelSize = RealValue(XEXIFUnit::PixelSizeInMetres(float(resolution), unit), IsRealPixelSize);
}

boost::shared_ptr<std::string> XStoksethParametersFromEXIF::ReadText(const XEXIFReader& reader, int tag)
{
    // The EXIF IFD is tried before IFD 0, and only an ASCII entry counts.
    for (const int ifdIndex : {kEXIF, int(XEXIFReader::kIFD0)})
        if (reader.HasEntryOfType(ifdIndex, tag, kTIFFASCII))
            return boost::shared_ptr<std::string>(new std::string(reader.GetText(ifdIndex, tag)));
    return boost::shared_ptr<std::string>();
}

boost::shared_ptr<XEXIFValues> XStoksethParametersFromEXIF::GetValues() const
{
    boost::shared_ptr<XEXIFValues> values(new XEXIFValues());
    if (!hasEXIFIFD)
        return values;
    values->fNumber = fNumber;
    values->pixelSize = pixelSize;
    values->make = make;
    values->model = model;
    return values;
}

bool XStoksethParametersFromEXIF::HasEXIFIFD() const
{
    return hasEXIFIFD;
}

bool XStoksethParametersFromEXIF::HasCompleteOptics() const
{
    return completeOptics;
}

bool XStoksethParametersFromEXIF::HasFNumberTag() const
{
    return hasFNumber;
}

bool XStoksethParametersFromEXIF::HasApertureValueTag() const
{
    return hasApertureValue;
}

boost::shared_ptr<XStoksethParametersFromEXIF> MakeStoksethParametersFromEXIF(
    const boost::shared_ptr<XDataReader>& source)
{
    return boost::shared_ptr<XStoksethParametersFromEXIF>(new XStoksethParametersFromEXIF(source));
}
