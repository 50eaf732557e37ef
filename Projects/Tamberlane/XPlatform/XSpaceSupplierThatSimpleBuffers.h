#ifndef XSPACESUPPLIERTHATSIMPLEBUFFERS_H
#define XSPACESUPPLIERTHATSIMPLEBUFFERS_H

#include "XSpaceSupplierThatFilters.h"
#include "XSubBandRegions.h"

template <int N, class T>
class XSpaceSupplierThatSimpleBuffers;

// Keeps the last raster its source delivered, so that repeated requests (the
// detail values and the coarse samples of one pyramid level, neighbouring
// tiles, a preview recomputed after a change of strength) do not recompute it.
//
// A source may answer with a raster larger than the region it was asked for
// whose samples outside that region are unfinished (a wavelet transform leaves
// its margins half lifted). So the stage remembers the region that was asked
// for, and serves a later request from the held raster only when that finished
// region contains it; anything else refills the raster as a whole.
template <class T>
class XSpaceSupplierThatSimpleBuffers<2, T> final : public XSpaceSupplierThatFilters<2, T>
{
public:
    explicit XSpaceSupplierThatSimpleBuffers(const boost::shared_ptr<XSpaceSupplier<2, T>>& source)
        : XSpaceSupplierThatFilters<2, T>(source), held(XMathRect{0, 0, 0, 0}), finished{0, 0, 0, 0}
    {
    }

    XRasterBuffer<2, T> SupplyIntoRaster(const XMathRect& region) override
    {
        if (!RegionContains(finished, region))
        {
            held = this->GetSource().SupplyIntoRaster(region);
            finished = region;
        }
        return held;
    }

    void SupplyRegion(const XRasterAccessor<2, T>& accessor) override { this->SupplyRegionFromRaster(accessor); }

private:
    XRasterBuffer<2, T> held;
    // The part of the held raster whose samples are the source's values.
    XMathRect finished;
};

#endif
