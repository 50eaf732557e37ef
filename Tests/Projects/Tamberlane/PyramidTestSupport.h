#ifndef PYRAMIDTESTSUPPORT_H
#define PYRAMIDTESTSUPPORT_H

#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "LocatedFailure.h"
#include "XLockedRasterBuffer.h"
#include "XMathVector.h"
#include "XSpaceSupplier.h"
#include "XSupplierRasters.h"

typedef XMathVector<3, float> Colour;

// A plane given by a function of the absolute coordinates; it logs every region
// asked of it, so tests can check what a stage pulls.
template <class T>
class XFunctionSupplier final : public XSpaceSupplier<2, T>
{
public:
    explicit XFunctionSupplier(std::function<T(int, int)> value) : value(value) {}

    void SupplyRegion(const XRasterAccessor<2, T>& accessor) override
    {
        requests.push_back(AccessorBox(accessor));
        for (int y = accessor.low[1]; y < accessor.high[1]; ++y)
            for (int x = accessor.low[0]; x < accessor.high[0]; ++x)
                accessor.At(x, y) = value(x, y);
    }

    std::function<T(int, int)> value;
    std::vector<XMathRect> requests;
};

// Records the regions asked of a stage and passes them on.
template <class T>
class XRecordingSupplier final : public XSpaceSupplier<2, T>
{
public:
    explicit XRecordingSupplier(const boost::shared_ptr<XSpaceSupplier<2, T>>& inner) : inner(inner) {}

    void SupplyRegion(const XRasterAccessor<2, T>& accessor) override
    {
        requests.push_back(AccessorBox(accessor));
        inner->SupplyRegion(accessor);
    }

    XRasterBuffer<2, T> SupplyIntoRaster(const XMathRect& region) override
    {
        requests.push_back(region);
        return inner->SupplyIntoRaster(region);
    }

    boost::shared_ptr<XSpaceSupplier<2, T>> inner;
    std::vector<XMathRect> requests;
};

// The values of a region of a supplier, row by row.
template <class T>
std::vector<T> Values(XSpaceSupplier<2, T>& supplier, const XMathRect& region)
{
    XLockedRasterBuffer<2, T> raster(region);
    supplier.SupplyRegion(MakeFloatRasterAccessor(raster));
    return std::vector<T>(raster.GetData(), raster.GetData() + raster.GetCount());
}

inline std::ostream& operator<<(std::ostream& out, const XMathRect& r)
{
    return out << "{" << r.x0 << ", " << r.y0 << ", " << r.x1 << ", " << r.y1 << "}";
}

inline std::ostream& operator<<(std::ostream& out, const Colour& c)
{
    return out << "(" << c[0] << ", " << c[1] << ", " << c[2] << ")";
}

#endif
