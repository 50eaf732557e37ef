/*
 * Gives the header's template kernels fixed 8- and 16-bit names, each of which forwards straight
 * to one kernel.
 */
#include "XColourSpaceConversions.h"

void CopyBytePlaneToFloat(const XBytePlane& source, const XFloatPlane& destination)
{
    CopySamplesToFloat(source, destination);
}

void CopyWordPlaneToFloat(const XWordPlane& source, const XFloatPlane& destination)
{
    CopySamplesToFloat(source, destination);
}

void CopyByteBoxToFloat(const XByteBox& source, const XFloatBox& destination)
{
    CopySamplesToFloat(source, destination);
}

void CopyWordBoxToFloat(const XWordBox& source, const XFloatBox& destination)
{
    CopySamplesToFloat(source, destination);
}

void LuminanceFromRGB8(const XByteBox& rgb, const XFloatPlane& destination)
{
    // A pixel of 255, 0, 0 gives 76.28274 sample units, which is about 0.299148 on the float
    // scale.
    LuminanceFromRGB(rgb, destination);
}

void LuminanceFromRGB16(const XWordBox& rgb, const XFloatPlane& destination)
{
    LuminanceFromRGB(rgb, destination);
}

void CopyFloatToBytePlaneClamped(const XFloatPlane& source, const XBytePlane& destination)
{
    // Clamped: 1.5 stores 255, and -0.2 stores 0.
    CopyFloatToSamplesClamped(source, destination);
}

void CopyFloatToWordPlaneClamped(const XFloatPlane& source, const XWordPlane& destination)
{
    CopyFloatToSamplesClamped(source, destination);
}

void CopyFloatToBytePlane(const XFloatPlane& source, const XBytePlane& destination)
{
    // Wrapped rather than clamped: 1.5 at 8 bits is 382.5, truncated to 382, whose low byte stores
    // 126.
    CopyFloatToSamplesWrapped(source, destination);
}

void CopyFloatToWordPlane(const XFloatPlane& source, const XWordPlane& destination)
{
    CopyFloatToSamplesWrapped(source, destination);
}

void ApplyLuminanceToRGB8(const XFloatPlane& luminance, const XByteBox& rgb)
{
    // The pixel 100, 120, 250, asked to rise by 20 units, rises by only 5 to 105, 125, 255,
    // because blue can go no higher.
    ApplyLuminanceToRGB(luminance, rgb);
}

void ApplyLuminanceToRGB16(const XFloatPlane& luminance, const XWordBox& rgb)
{
    ApplyLuminanceToRGB(luminance, rgb);
}

void WriteColourToRGB8(const XFloatBox& colour, const XByteBox& rgb)
{
    WriteColourToRGB(colour, rgb);
}

void WriteColourToRGB16(const XFloatBox& colour, const XWordBox& rgb)
{
    WriteColourToRGB(colour, rgb);
}
