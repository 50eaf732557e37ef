/*
 * Maps EXIF focal-plane resolution unit codes to XUnitConversions unit codes and turns a
 * focal-plane value into the size of one pixel in metres.
 */
#include "XEXIFUnit.h"

#include "XAssert.h"
#include "XUnitConversions.h"

namespace
{
const int kEXIFInch = 2;
const int kEXIFCentimetre = 3;
const int kEXIFMicrometre = 5;
}

bool XEXIFUnit::IsLengthUnit(int exifUnit)
{
    return exifUnit == kEXIFInch || exifUnit == kEXIFCentimetre || exifUnit == kEXIFMicrometre;
}

int XEXIFUnit::ToLengthUnit(int exifUnit)
{
    switch (exifUnit)
    {
    case kEXIFInch:
        return XUnitConversions::kInch;
    case kEXIFCentimetre:
        return XUnitConversions::kCentimetre;
    case kEXIFMicrometre:
        return XUnitConversions::kMicrometre;
    }
    XASSERT(false);
    return 0;
}

float XEXIFUnit::PixelSizeInMetres(float value, int exifUnit)
{
    const double metres = XUnitConversions::MetresPerUnit(ToLengthUnit(exifUnit));
    // Micrometres give the pitch itself, e.g. 4 → 1e-6 × 4 = 4e-6 m; the other units give pixels
    // per unit, e.g. 2540 per inch → 0.0254 / 2540 = 1e-5 m.
    if (exifUnit == kEXIFMicrometre)
        return float(metres * value);
    return float(metres / value);
}
