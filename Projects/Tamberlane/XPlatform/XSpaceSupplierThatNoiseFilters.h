#ifndef XSPACESUPPLIERTHATNOISEFILTERS_H
#define XSPACESUPPLIERTHATNOISEFILTERS_H

#include <boost/shared_ptr.hpp>

#include "BuildNoiseFilterChain.h"
#include "XAssert.h"

// The denoised plane of one level: wraps the whole pyramid from that level
// down to the coarsest, built once from the level's source.
template <class T>
class XSpaceSupplierThatNoiseFilters final : public XSpaceSupplier<2, T>
{
public:
    XSpaceSupplierThatNoiseFilters(const XNoisePair* strengths, const boost::shared_ptr<XSpaceSupplier<2, T>>& source,
                                   int level)
        : chain(BuildNoiseFilterChain<T>(strengths, source, level))
    {
    }

    void SupplyRegion(const XRasterAccessor<2, T>& accessor) override { GetChain().SupplyRegion(accessor); }

    XRasterBuffer<2, T> SupplyIntoRaster(const XMathRect& region) override
    {
        return GetChain().SupplyIntoRaster(region);
    }

    XSpaceSupplier<2, T>& GetChain() const
    {
        XASSERT(chain);
        return *chain;
    }

private:
    boost::shared_ptr<XSpaceSupplier<2, T>> chain;
};

#endif
