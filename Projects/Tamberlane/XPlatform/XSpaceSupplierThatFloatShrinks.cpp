/*
 * Fills the region with the level's transform coefficients. Where a coarser level exists, it then
 * overwrites the even-even samples with that level's output. Finally it shrinks the three detail
 * bands in place.
 */
#include "XSpaceSupplierThatFloatShrinks.h"

#include "XDetailShrinkage.h"
#include "XSubBandRegions.h"

void XSpaceSupplierThatFloatShrinks::SupplyRegion(const XRasterAccessor<2, float>& accessor)
{
    GetDetailSource().SupplyRegion(accessor);
    // This runs after the detail fill, so the coarse values replace the low-pass coefficients
    // there rather than being overwritten by them.
    if (HasCoarseSource())
        GetCoarseSource().SupplyRegion(SubBandAccessor(accessor, 3, 0));
    ShrinkDetailBands(accessor);
}

void XSpaceSupplierThatFloatShrinks::ShrinkDetailBands(const XRasterAccessor<2, float>& accessor) const
{
    for (unsigned band = 1; band <= 3; ++band)
        ShrinkBand(SubBandAccessor(accessor, 3, band), GreyBandThreshold(*strengths, level, band));
}
