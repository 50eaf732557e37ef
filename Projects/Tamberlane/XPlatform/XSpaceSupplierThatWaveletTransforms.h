#ifndef XSPACESUPPLIERTHATWAVELETTRANSFORMS_H
#define XSPACESUPPLIERTHATWAVELETTRANSFORMS_H

#include "XSpaceSupplierThatFilters.h"
#include "XWaveletLifting.h"

template <int N, class T>
class XSpaceSupplierThatWaveletTransforms;

// One level of the (4,2) lifting wavelet transform of its source, forward
// (even samples become the low-pass, odd ones the detail coefficients, in
// place) or inverse. It works out by a dry run which source region the wanted
// region needs, asks its source for exactly that and lifts the source's raster
// in place: nothing is padded, and the samples of the returned raster outside
// the wanted region are left half lifted.
template <class T>
class XSpaceSupplierThatWaveletTransforms<2, T> final : public XSpaceSupplierThatFilters<2, T>
{
public:
    XSpaceSupplierThatWaveletTransforms(const boost::shared_ptr<XSpaceSupplier<2, T>>& source,
                                        XLiftingDirection direction, XAxisMask axisMask)
        : XSpaceSupplierThatFilters<2, T>(source), direction(direction), axisMask(axisMask)
    {
    }

    // The region of the source that transforming the region reads.
    XMathRect SourceRegion(const XMathRect& region) const
    {
        const XRasterAccessor<2, T> none = {};
        return LiftAxes(none, region, direction, false, axisMask);
    }

    // The source's raster, transformed in place over the region; its box is the
    // source's, which contains SourceRegion(region).
    XRasterBuffer<2, T> SupplyIntoRaster(const XMathRect& region) override
    {
        const XLockedRasterBuffer<2, T> raster(this->GetSource().SupplyIntoRaster(SourceRegion(region)));
        LiftAxes(MakeFloatRasterAccessor(raster), region, direction, true, axisMask);
        return raster;
    }

    void SupplyRegion(const XRasterAccessor<2, T>& accessor) override { this->SupplyRegionFromRaster(accessor); }

private:
    XLiftingDirection direction;
    XAxisMask axisMask;
};

#endif
