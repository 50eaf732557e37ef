#ifndef XSUPPLIERRASTERS_H
#define XSUPPLIERRASTERS_H

#include <cstddef>

#include "XRasterAccessor.h"
#include "XRasterBuffer.h"
#include "XRasterBufferLock.h"

// Views of the rasters that space suppliers hand to each other, for float and
// colour (XMathVector<3,float>) samples alike.

// The accessor of a raster whose memory is locked at data: steps 1 and the
// raster's width, the raster's box, and the pointer moved so that absolute
// coordinates address it.
template <class T>
XRasterAccessor<2, T> MakeRasterAccessor(const XRasterBuffer<2, T>& raster, T* data)
{
    const int width = raster.GetMax(0) - raster.GetMin(0);
    XRasterAccessor<2, T> accessor;
    accessor.data = data - (std::ptrdiff_t(raster.GetMin(0)) + std::ptrdiff_t(raster.GetMin(1)) * width);
    accessor.step[0] = 1;
    accessor.step[1] = width;
    for (int axis = 0; axis < 2; ++axis)
    {
        accessor.low[axis] = raster.GetMin(axis);
        accessor.high[axis] = raster.GetMax(axis);
    }
    return accessor;
}

// destination = source over the intersection of the two boxes.
template <class T>
void CopyRasterOverlap(const XRasterAccessor<2, T>& source, const XRasterAccessor<2, T>& destination)
{
    ForEachOverlappingElement([](T& from, T& to) { to = from; }, source, destination);
}

// Writes a raster into an accessor over the intersection of their boxes.
template <class T>
void CopyRasterIntoAccessor(XRasterBuffer<2, T> raster, const XRasterAccessor<2, T>& destination)
{
    XRasterBufferLock<2, T> lock(&raster);
    CopyRasterOverlap(MakeRasterAccessor(raster, lock.GetData()), destination);
}

#endif
