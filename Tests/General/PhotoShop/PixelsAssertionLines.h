#ifndef PIXELSASSERTIONLINES_H
#define PIXELSASSERTIONLINES_H

// Where the pixel-map code places its assertions (source leaf and line), so that
// the error tests can check the exact text of each. Kept in one place: moving a
// check in the sources means updating its line here.

// XPSPixelMap.cpp
const int kUnknownModeLine = 36;
const int kWrongDepthLine = 102;
const int kPlaneCountLine = 127;
const int kAccessorDepthLine = 128;
// XPSPixelBufferLock.cpp
const int kBufferTooSmallLine = 12;
// XPSPixelMapFunctions.cpp
const int kGreySourceLine = 94;
const int kColourSourceLine = 109;
const int kFloatFromMapLine = 139;
const int kFloatToMapLine = 147;
const int kAllPlanesLine = 163;
const int kLuminanceHalfLine = 173;
const int kColourRasterPlanesLine = 178;
const int kColourRasterModeLine = 182;
const int kDestinationModeLine = 190;
const int kMergePlanesLine = 223;
// XColourSpaceConversions.h
const int kWriteBackPlanesLine = 157;
const int kColourWritePlanesLine = 172;
// XFloatRasterRegions.cpp
const int kEmptyPixelAddressLine = 68;
// XPSTileLayout.cpp
const int kTileStepLine = 39;
// XPSLevel.cpp
const int kLevelRangeLine = 19;

#endif
