#ifndef PIXELSASSERTIONLINES_H
#define PIXELSASSERTIONLINES_H

// Where the pixel-map code places its assertions (source leaf and line), so that
// the error tests can check the exact text of each. Kept in one place: moving a
// check in the sources means updating its line here.

// XPSPixelMap.cpp
const int kUnknownModeLine = 40;
const int kWrongDepthLine = 105;
const int kPlaneCountLine = 130;
const int kAccessorDepthLine = 131;
// XPSPixelBufferLock.cpp
const int kBufferTooSmallLine = 11;
// XPSPixelMapFunctions.cpp
const int kGreySourceLine = 92;
const int kColourSourceLine = 107;
const int kFloatFromMapLine = 137;
const int kFloatToMapLine = 145;
const int kAllPlanesLine = 161;
const int kLuminanceHalfLine = 171;
const int kColourRasterPlanesLine = 176;
const int kColourRasterModeLine = 180;
const int kDestinationModeLine = 188;
const int kMergePlanesLine = 221;
// XColourSpaceConversions.h
const int kWriteBackPlanesLine = 155;
const int kColourWritePlanesLine = 170;
// XFloatRasterRegions.cpp
const int kEmptyPixelAddressLine = 69;
// XPSTileLayout.cpp
const int kTileStepLine = 39;
// XPSLevel.cpp
const int kLevelRangeLine = 19;

#endif
