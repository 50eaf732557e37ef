#ifndef XSPACESUPPLIERTHATLCSHRINKS_H
#define XSPACESUPPLIERTHATLCSHRINKS_H

#include "XMathVector.h"
#include "XSpaceSupplierThatShrinks.h"

// The colour counterpart of XSpaceSupplierThatFloatShrinks: each detail triple
// is shrunk jointly, its luminance and chrominance parts with their own
// strengths. It asks the coarser levels before its own buffer, because their
// larger request through the sub-sampler then fills the shared buffer once for both.
class XSpaceSupplierThatLCShrinks final : public XSpaceSupplierThatShrinks<XMathVector<3, float>>
{
public:
    typedef XMathVector<3, float> Colour;

    using XSpaceSupplierThatShrinks<Colour>::XSpaceSupplierThatShrinks;

    void SupplyRegion(const XRasterAccessor<2, Colour>& accessor) override;

private:
    void ShrinkColourDetailBands(const XRasterAccessor<2, Colour>& accessor) const;
};

#endif
