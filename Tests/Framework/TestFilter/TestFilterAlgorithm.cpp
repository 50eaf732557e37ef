/*
 * Provides the test filter's algorithm. GetTileSize raises the failure named by the StartFailure
 * option and lays out 256-pixel tiles from the filter rectangle's corner. ProcessTile then fills
 * each tile from the input image at the same rectangle and level and inverts it in place when the
 * parameters ask. RaiseTestFailure turns an option text into one distinct kind of failure, so
 * tests can follow each failure path through the framework. CreateParameters records IPP's
 * initialisation count as an option before restoring the saved parameters.
 */
#include "TestFilterAlgorithm.h"

#include <new>

#include "HostCodes.h"
#include "PellucinIpp.h"
#include "RestoreSelfDescriber.h"
#include "TestFilterOptions.h"
#include "TestFilterParameters.h"
#include "XAssert.h"
#include "XExceptionHolder.h"
#include "XExceptionWithString.h"
#include "XPSException.h"
#include "XPSInputImageLock.h"
#include "XPSPixelMap.h"
#include "XPSPixelMapFunctions.h"
#include "XPSTileLayout.h"
#include "XStringUtilities.h"

namespace
{
const int kTileSize = 256;

// A tile's map may not start at the origin, so coordinates are taken relative to its bounds. For
// example, x = 260 in a map whose left is 256 is column 4.
unsigned char* SampleAt(const XPSPixelMap& map, int x, int y, int plane)
{
    return static_cast<unsigned char*>(map.baseAddr) + (y - map.bounds.top) * map.rowBytes +
           (x - map.bounds.left) * map.colBytes + plane * map.planeBytes;
}

// 16-bit samples are inverted against kPS16BitMaximum and 8-bit samples against 255, covering
// every plane of the mode.
void Invert(const XPSPixelMap& map)
{
    const int planes = XPSPixelMap::GetPlaneCount(map.imageMode);
    const bool wide = XPSPixelMap::GetBytesPerChannel(map.imageMode) == 2;
    for (int y = map.bounds.top; y < map.bounds.bottom; ++y)
        for (int x = map.bounds.left; x < map.bounds.right; ++x)
            for (int plane = 0; plane < planes; ++plane)
            {
                unsigned char* const sample = SampleAt(map, x, y, plane);
                if (wide)
                    *reinterpret_cast<unsigned short*>(sample) =
                        static_cast<unsigned short>(kPS16BitMaximum - *reinterpret_cast<unsigned short*>(sample));
                else
                    *sample = static_cast<unsigned char>(255 - *sample);
            }
}
}

// Text that matches no case, including an empty one, returns without raising anything.
// "held-abort" raises the same user abort as "abort", but passed through XExceptionHolder and
// rethrown.
void RaiseTestFailure(const std::string& failure)
{
    if (failure == "assertion")
        XASSERT(false);
    if (failure == "abort")
        throw XPSException(XPSException::kUserAborted);
    if (failure == "held-abort")
    {
        XExceptionHolder holder;
        holder.Hold(XPSException(XPSException::kUserAborted));
        holder.RethrowIfHeld();
    }
    if (failure == "out-of-memory")
        throw std::bad_alloc();
    if (failure == "foreign")
        throw 42;
    if (failure == "empty-description")
        throw XExceptionWithString("");
}

boost::shared_ptr<XSelfDescriber> TestFilterAlgorithm::CreateParameters(XPersistantDataReader* reader)
{
    SetTestFilterOption("IntelInitCalls", IntToString(ippStaticInitCallCount()));
    return RestoreSelfDescriber(TestFilterParameters(), reader);
}

void TestFilterAlgorithm::ProcessTile(XPSPixelMap& map, int level, XSelfDescriber& parameters, bool /*preview*/)
{
    // The input is locked at exactly the tile's rectangle and level and copied into the map before
    // any inversion.
    const XPSInputImageLock input(map.GetRect(), level);
    ConvertPixelMap(input.GetPixelMap(), map);
    // A dynamic_cast to a reference throws std::bad_cast if the parameters are of another type.
    if (dynamic_cast<TestFilterParameters&>(parameters).Inverts())
        Invert(map);
}

XPSTileLayout TestFilterAlgorithm::GetTileSize(const XMathRect& filterRect, XSelfDescriber& /*parameters*/)
{
    RaiseTestFailure(GetTestFilterOption("StartFailure"));
    // For example, a filter rectangle starting at (10, 20) gives a first tile of (10, 20)-(266,
    // 276).
    const XPSTileLayout tiles = {filterRect.x0, filterRect.y0, filterRect.x0 + kTileSize, filterRect.y0 + kTileSize,
                                 kTileSize,     kTileSize};
    return tiles;
}
