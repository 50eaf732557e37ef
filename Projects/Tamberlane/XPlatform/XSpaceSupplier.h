#ifndef XSPACESUPPLIER_H
#define XSPACESUPPLIER_H

#include "XLockedRasterBuffer.h"
#include "XMathRect.h"
#include "XRasterAccessor.h"
#include "XSubBandRegions.h"
#include "XSupplierRasters.h"

template <int N, class T>
class XSpaceSupplier;

// A stage of a lazily computed plane: it delivers the values of any region of
// an unbounded two-dimensional plane on request, pulling from its own sources
// exactly the regions it needs. Samples are float (grey) or XMathVector<3,float>
// (colour).
//
// Suppliers are always owned through a boost::shared_ptr created for their
// final class, so the base needs no virtual destructor; it is protected so that
// nothing deletes a stage through its base.
template <class T>
class XSpaceSupplier<2, T>
{
public:
    // Writes the values of the accessor's box into the accessor; nothing outside
    // the box is touched.
    virtual void SupplyRegion(const XRasterAccessor<2, T>& accessor) = 0;

    // A raster whose box contains the region and whose samples inside the region
    // are this supplier's values; samples outside the region may be anything.
    // By default a raster of exactly the region filled by SupplyRegion.
    virtual XRasterBuffer<2, T> SupplyIntoRaster(const XMathRect& region)
    {
        XLockedRasterBuffer<2, T> raster(region);
        SupplyRegion(MakeFloatRasterAccessor(raster));
        return raster;
    }

protected:
    ~XSpaceSupplier() {}

    // SupplyRegion for stages whose values come as a raster: the raster of the
    // accessor's box, copied into the accessor.
    void SupplyRegionFromRaster(const XRasterAccessor<2, T>& accessor)
    {
        CopyRasterIntoAccessor(SupplyIntoRaster(AccessorBox(accessor)), accessor);
    }
};

#endif
