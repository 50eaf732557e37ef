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
const int kGreySourceLine = 93;
const int kColourSourceLine = 108;
const int kFloatFromMapLine = 138;
const int kFloatToMapLine = 146;
const int kAllPlanesLine = 162;
const int kLuminanceHalfLine = 172;
const int kColourRasterPlanesLine = 177;
const int kColourRasterModeLine = 181;
const int kDestinationModeLine = 189;
const int kMergePlanesLine = 225;
// XColourSpaceConversions.h
const int kWriteBackPlanesLine = 153;
const int kColourWritePlanesLine = 168;
// XFloatRasterRegions.cpp
const int kEmptyPixelAddressLine = 68;
// XPSTileLayout.cpp
const int kTileStepLine = 39;
// XPSLevel.cpp
const int kLevelRangeLine = 10;

#endif
