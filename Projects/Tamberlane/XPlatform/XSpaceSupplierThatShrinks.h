#ifndef XSPACESUPPLIERTHATSHRINKS_H
#define XSPACESUPPLIERTHATSHRINKS_H

#include <boost/shared_ptr.hpp>

#include "XAssert.h"
#include "XNoisePair.h"
#include "XSpaceSupplier.h"

// What the shrink stage of one pyramid level works from: the user's strengths
// (read at every request), the level, the level's buffered forward transform
// (the detail coefficients) and the next coarser level's output (none at the
// coarsest level).
template <class T>
class XSpaceSupplierThatShrinks : public XSpaceSupplier<2, T>
{
public:
    XSpaceSupplierThatShrinks(const XNoisePair* strengths, int level,
                              const boost::shared_ptr<XSpaceSupplier<2, T>>& detailSource,
                              const boost::shared_ptr<XSpaceSupplier<2, T>>& coarseSource)
        : strengths(strengths), level(level), detailSource(detailSource), coarseSource(coarseSource)
    {
    }

protected:
    ~XSpaceSupplierThatShrinks() {}

    XSpaceSupplier<2, T>& GetDetailSource() const
    {
        XASSERT(detailSource);
        return *detailSource;
    }

    bool HasCoarseSource() const { return bool(coarseSource); }

    XSpaceSupplier<2, T>& GetCoarseSource() const
    {
        XASSERT(coarseSource);
        return *coarseSource;
    }

    const XNoisePair* strengths;
    int level;

private:
    boost::shared_ptr<XSpaceSupplier<2, T>> detailSource;
    boost::shared_ptr<XSpaceSupplier<2, T>> coarseSource;
};

#endif
