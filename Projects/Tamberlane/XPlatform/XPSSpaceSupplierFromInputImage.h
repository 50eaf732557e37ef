#ifndef XPSSPACESUPPLIERFROMINPUTIMAGE_H
#define XPSSPACESUPPLIERFROMINPUTIMAGE_H

#include "XMathVector.h"
#include "XPSInputImageLock.h"
#include "XPSPixelMap.h"
#include "XSpaceSupplier.h"
#include "XSubBandRegions.h"

// The host's unfiltered image at one level as a plane: grey images as floats,
// RGB images as colour triples, samples scaled to 0..1 (8-bit / 255, 16-bit
// / 32768). Beyond the image's edges the input lock supplies the image's
// whole-sample symmetric reflection, so the plane is defined everywhere.

// Conversion of a locked input map into a plane: the grey one requires a map
// of exactly one channel, the colour one a map of more than one (assertions).
void CopyInputMapToPlane(const XPSPixelMap& map, const XRasterAccessor<2, float>& plane);
void CopyInputMapToPlane(const XPSPixelMap& map, const XRasterAccessor<2, XMathVector<3, float>>& plane);

template <class T>
class XPSSpaceSupplierFromInputImage final : public XSpaceSupplier<2, T>
{
public:
    // level: 0 or below.
    explicit XPSSpaceSupplierFromInputImage(int level) : level(level) {}

    void SupplyRegion(const XRasterAccessor<2, T>& accessor) override
    {
        const XPSInputImageLock lock(AccessorBox(accessor), level);
        CopyInputMapToPlane(lock.GetPixelMap(), accessor);
    }

private:
    int level;
};

#endif
