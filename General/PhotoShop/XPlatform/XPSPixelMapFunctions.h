#ifndef XPSPIXELMAPFUNCTIONS_H
#define XPSPIXELMAPFUNCTIONS_H

#include "XColourSpaceConversions.h"
#include "XLockedRasterBuffer.h"
#include "XMathVector.h"
#include "XPSPixelMap.h"

// Moving pixels between host pixel maps of the accepted image modes (1, 3, 10,
// 11) and float rasters, and between two host pixel maps. Every operation
// touches exactly the intersection of its operands and leaves the rest of both
// untouched; another image mode fails an assertion.

typedef XMathVector<3, float> XColour;
typedef XRasterAccessor<2, XColour> XColourPlane;

// The view of a locked 2-D raster: x step 1, y step the raster's width, the
// raster's box, the pointer set for absolute coordinates.
template <class Element>
XRasterAccessor<2, Element> MakeFloatRasterAccessor(const XLockedRasterBuffer<2, Element>& raster)
{
    const XMathRect box = raster.GetBox();
    Element* const first = raster.GetData();
    const int width = box.Width();
    return {first - (std::ptrdiff_t(box.x0) + std::ptrdiff_t(box.y0) * width),
            {1, width},
            {box.x0, box.y0},
            {box.x1, box.y1}};
}

// A colour raster seen as a 3-D float view: component k of pixel (x, y) at (x, y, k).
XFloatBox ColourRasterAsFloatBox(const XColourPlane& colour);

// One float plane from a map: the grey plane, or the luminance of an RGB map,
// on the 0..1 scale.
void CopyPixelMapToFloatRaster(const XPSPixelMap& map, const XFloatPlane& destination);
// One float plane into a map: the clamped grey write, or for RGB maps the
// luminance write-back into R, G and B.
void CopyFloatRasterToPixelMap(const XFloatPlane& source, const XPSPixelMap& map);
// The per-tile write of the tiled algorithms; the same as CopyFloatRasterToPixelMap.
void WriteTileBack(const XFloatPlane& source, const XPSPixelMap& map);
// One float plane into every plane of the map, clamped.
void CopyFloatPlaneToAllPlanes(const XFloatPlane& source, const XPSPixelMap& map);
// Gives every pixel of an RGB map the luminance 0.5; grey maps stay as they are.
void SetLuminanceToHalf(const XPSPixelMap& map);
// A colour raster into an RGB map, each component clamped to 0..1.
void CopyColourRasterToPixelMap(const XColourPlane& colour, const XPSPixelMap& map);

// Copies the source into the destination over the intersection of their bounds,
// converting depth and colour, and returns the destination clipped to the source.
XPSPixelMap ConvertPixelMap(const XPSPixelMap& source, XPSPixelMap destination);
// The grey- and colour-destination halves of ConvertPixelMap.
void CopyPixelMapToByteRaster(const XPSPixelMap& source, const XBytePlane& destination);
void CopyPixelMapToWordRaster(const XPSPixelMap& source, const XWordPlane& destination);
void ConvertToRGB8(const XPSPixelMap& source, const XByteBox& destination);
void ConvertToRGB16(const XPSPixelMap& source, const XWordBox& destination);

// Destination pixel (X, Y) receives source pixel (floor(X / fx), floor(Y / fy)),
// converted to the destination's mode, wherever that source pixel exists.
// fx, fy >= 1.
void MagnifyPixelMap(const XPSPixelMap& source, const XPSPixelMap& destination, int fx, int fy);

// Where the mask byte is 0 the filtered pixel is replaced by the unfiltered one
// (converted to the filtered map's depth); any other mask value keeps the
// filtered pixel. The maps must have the same number of planes. Returns the
// filtered map clipped to the unfiltered map's rectangle.
XPSPixelMap MergeByMask(const XBytePlane& mask, const XPSPixelMap& filtered, const XPSPixelMap& unfiltered);

#endif
