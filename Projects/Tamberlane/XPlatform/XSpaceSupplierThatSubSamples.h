#ifndef XSPACESUPPLIERTHATSUBSAMPLES_H
#define XSPACESUPPLIERTHATSUBSAMPLES_H

#include "XSpaceSupplierThatFilters.h"
#include "XSubBandRegions.h"

template <int N, class T>
class XSpaceSupplierThatSubSamples;

// The coarse plane of its source: along every masked axis sample i is the
// source's sample 2i, so with mask 3 coarse (i, j) = fine (2i, 2j). Over a
// forward-transformed source these are the low-pass coefficients, the next
// level's image.
template <class T>
class XSpaceSupplierThatSubSamples<2, T> final : public XSpaceSupplierThatFilters<2, T>
{
public:
    XSpaceSupplierThatSubSamples(const boost::shared_ptr<XSpaceSupplier<2, T>>& source, unsigned axisMask)
        : XSpaceSupplierThatFilters<2, T>(source), axisMask(axisMask)
    {
    }

    void SupplyRegion(const XRasterAccessor<2, T>& accessor) override
    {
        const XMathRect fine = FullGridRegion(AccessorBox(accessor), axisMask, 0);
        const XLockedRasterBuffer<2, T> raster(this->GetSource().SupplyIntoRaster(fine));
        const XRasterAccessor<2, T> even = SubBandAccessor(MakeFloatRasterAccessor(raster), axisMask, 0);
        CopyRasterOverlap(even, accessor);
    }

private:
    unsigned axisMask;
};

#endif
