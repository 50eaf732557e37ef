#ifndef XSUPPLIERRASTERS_H
#define XSUPPLIERRASTERS_H

#include "XLockedRasterBuffer.h"
#include "XPSPixelMapFunctions.h"
#include "XRasterAccessor.h"

// Copies between the rasters that space suppliers hand to each other, for grey
// (float) and colour (XMathVector<3,float>) samples alike.

// destination = source over the intersection of the two boxes.
template <class T>
void CopyRasterOverlap(const XRasterAccessor<2, T>& source, const XRasterAccessor<2, T>& destination)
{
    ForEachOverlappingElement([](T& from, T& to) { to = from; }, source, destination);
}

// Writes a raster into an accessor over the intersection of their boxes.
template <class T>
void CopyRasterIntoAccessor(const XRasterBuffer<2, T>& raster, const XRasterAccessor<2, T>& destination)
{
    const XLockedRasterBuffer<2, T> locked(raster);
    CopyRasterOverlap(MakeFloatRasterAccessor(locked), destination);
}

#endif
