#ifndef XSPACESUPPLIERTHATFLOATSHRINKS_H
#define XSPACESUPPLIERTHATFLOATSHRINKS_H

#include "XSpaceSupplierThatShrinks.h"

// The coefficient plane of one level of a grey pyramid, ready for the inverse
// transform: the detail coefficients of the level's buffered forward transform,
// shrunk by the level's thresholds, with the even-even samples replaced by the
// denoised image of the next coarser level (kept as they are at the coarsest
// level, which has no coarse source).
class XSpaceSupplierThatFloatShrinks final : public XSpaceSupplierThatShrinks<float>
{
public:
    using XSpaceSupplierThatShrinks<float>::XSpaceSupplierThatShrinks;

    void SupplyRegion(const XRasterAccessor<2, float>& accessor) override;

private:
    void ShrinkDetailBands(const XRasterAccessor<2, float>& accessor) const;
};

#endif
