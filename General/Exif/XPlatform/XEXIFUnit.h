#ifndef XEXIFUNIT_H
#define XEXIFUNIT_H

// The units of the EXIF focal-plane resolution: 2 inch, 3 centimetre, 5 micrometre.
namespace XEXIFUnit
{
// Whether the EXIF unit is one of the three lengths above (1 "no unit", 4 and the
// rest are not).
bool IsLengthUnit(int exifUnit);

// The unit code of XUnitConversions for an EXIF length unit; any other EXIF unit
// fails an assertion.
int ToLengthUnit(int exifUnit);

// The size of one sensor pixel in metres: for micrometres `value` is the size
// itself, for inches and centimetres it is a resolution in pixels per unit.
float PixelSizeInMetres(float value, int exifUnit);
}

#endif
