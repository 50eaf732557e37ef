#ifndef XSPACESUPPLIERTHATFILTERS_H
#define XSPACESUPPLIERTHATFILTERS_H

#include <boost/shared_ptr.hpp>

#include "XAssert.h"
#include "XSpaceSupplier.h"

template <int N, class T>
class XSpaceSupplierThatFilters;

// A stage that computes its values from one source stage, which it shares.
template <class T>
class XSpaceSupplierThatFilters<2, T> : public XSpaceSupplier<2, T>
{
public:
    explicit XSpaceSupplierThatFilters(const boost::shared_ptr<XSpaceSupplier<2, T>>& source) : source(source) {}

    // The source; a stage without one fails an assertion.
    XSpaceSupplier<2, T>& GetSource() const
    {
        XASSERT(source);
        return *source;
    }

protected:
    ~XSpaceSupplierThatFilters() {}

private:
    boost::shared_ptr<XSpaceSupplier<2, T>> source;
};

#endif
