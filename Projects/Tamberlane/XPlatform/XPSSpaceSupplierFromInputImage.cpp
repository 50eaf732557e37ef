/*
 * Copies a locked host pixel map into a float plane. The grey overload needs a one-channel map and
 * the colour overload a map of several channels. Each chooses the 8-bit or the 16-bit copy by the
 * map's bytes per channel.
 */
#include "XPSSpaceSupplierFromInputImage.h"

#include "XAssert.h"
#include "XColourSpaceConversions.h"
#include "XPSPixelMapFunctions.h"

namespace
{
bool HasBytesPerChannel(const XPSPixelMap& map, int bytes)
{
    return XPSPixelMap::GetBytesPerChannel(map.imageMode) == bytes;
}
} // namespace

void CopyInputMapToPlane(const XPSPixelMap& map, const XRasterAccessor<2, float>& plane)
{
    XASSERT(XPSPixelMap::GetPlaneCount(map.imageMode) == 1);
    // Any channel width other than one byte takes the 16-bit word path.
    if (HasBytesPerChannel(map, 1))
        CopyBytePlaneToFloat(map.GetPlane8().Plane(0), plane);
    else
        CopyWordPlaneToFloat(map.GetPlane16().Plane(0), plane);
}

void CopyInputMapToPlane(const XPSPixelMap& map, const XRasterAccessor<2, XMathVector<3, float>>& plane)
{
    XASSERT(XPSPixelMap::GetPlaneCount(map.imageMode) > 1);
    if (HasBytesPerChannel(map, 1))
        CopyByteBoxToFloat(map.GetPlane8(), ColourRasterAsFloatBox(plane));
    else
        CopyWordBoxToFloat(map.GetPlane16(), ColourRasterAsFloatBox(plane));
}
