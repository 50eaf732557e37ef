/*
 * Builds the colour coefficient plane of a level: detail coefficients, the coarser level's
 * denoised samples in band 0 when present, then joint luminance and chrominance shrinkage of bands
 * 1 to 3.
 */
#include "XSpaceSupplierThatLCShrinks.h"

#include "XDetailShrinkage.h"
#include "XSubBandRegions.h"

void XSpaceSupplierThatLCShrinks::SupplyRegion(const XRasterAccessor<2, Colour>& accessor)
{
    if (!HasCoarseSource())
        GetDetailSource().SupplyRegion(accessor);
    else
    {
        const XRasterAccessor<2, Colour> coarseBand = SubBandAccessor(accessor, 3, 0);
        // The coarse samples are held in their own raster until the detail fill has written the
        // whole accessor. Only then are they copied into band 0, so the detail source cannot
        // overwrite them.
        const XRasterBuffer<2, Colour> coarse = GetCoarseSource().SupplyIntoRaster(AccessorBox(coarseBand));
        GetDetailSource().SupplyRegion(accessor);
        CopyRasterIntoAccessor(coarse, coarseBand);
    }
    ShrinkColourDetailBands(accessor);
}

void XSpaceSupplierThatLCShrinks::ShrinkColourDetailBands(const XRasterAccessor<2, Colour>& accessor) const
{
    // Band 0 is skipped, so the coarse samples are never shrunk.
    for (unsigned band = 1; band <= 3; ++band)
        ShrinkColourBand(SubBandAccessor(accessor, 3, band), ColourBandThresholds(*strengths, level, band));
}
