#include "TestFilterAlgorithm.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "FilterRecord.h"
#include "HostCodes.h"
#include "PellucinIpp.h"
#include "RestoreSelfDescriber.h"
#include "TestFilterOptions.h"
#include "TestFilterParameters.h"
#include "XAssert.h"
#include "XExceptionHolder.h"
#include "XExceptionWithString.h"
#include "XPSException.h"
#include "XPSFilterRecordLock.h"
#include "XPSHostBufferMap.h"
#include "XPSPixelMap.h"
#include "XPSTileLayout.h"
#include "XPSUtility.h"
#include "XStringUtilities.h"

namespace
{
unsigned char* SampleAt(const XPSPixelMap& map, int x, int y, int plane)
{
    return static_cast<unsigned char*>(map.baseAddr) + (y - map.bounds.top) * map.rowBytes +
           (x - map.bounds.left) * map.colBytes + plane * map.planeBytes;
}

void CopySamples(const XPSPixelMap& from, const XPSPixelMap& to)
{
    const int planes = XPSPixelMap::GetPlaneCount(from.imageMode);
    const int sampleBytes = XPSPixelMap::GetBytesPerChannel(from.imageMode);
    for (int y = from.bounds.top; y < from.bounds.bottom; ++y)
        for (int x = from.bounds.left; x < from.bounds.right; ++x)
            for (int plane = 0; plane < planes; ++plane)
                std::memcpy(SampleAt(to, x, y, plane), SampleAt(from, x, y, plane), sampleBytes);
}

void AskHostForFilterRect()
{
    FilterRecord* const record = XPSFilterRecordLock::GetFilterRecord();
    record->inRect = record->filterRect;
    record->outRect = record->filterRect;
    record->inLoPlane = record->outLoPlane = 0;
    record->inHiPlane = record->outHiPlane = static_cast<int16_t>(record->planes - 1);
    record->inputRate = kPSFixedOne;
    AdvanceHostState();
}
}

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

void TestFilterAlgorithm::Run(XSelfDescriber& parameters)
{
    SetTestFilterOption("IntelInitCalls", IntToString(ippStaticInitCallCount()));
    RaiseTestFailure(GetTestFilterOption("StartFailure"));
    AskHostForFilterRect();
    const FilterRecord& record = *XPSFilterRecordLock::GetFilterRecord();
    const XPSHostBufferLayout inputLayout = {record.inRect,        record.inData,    record.inRowBytes,
                                             record.inColumnBytes, record.inPlaneBytes, record.inLoPlane,
                                             record.inHiPlane};
    const XPSHostBufferLayout outputLayout = {record.outRect,        record.outData,    record.outRowBytes,
                                              record.outColumnBytes, record.outPlaneBytes, record.outLoPlane,
                                              record.outHiPlane};
    const XPSPixelMap input = HostBufferPixelMap(inputLayout, record.imageMode);
    XPSPixelMap output = HostBufferPixelMap(outputLayout, record.imageMode);
    CopySamples(input, output);
    ProcessTile(output, 0, parameters, false /*preview*/);
}

boost::shared_ptr<XSelfDescriber> TestFilterAlgorithm::CreateParameters(XPersistantDataReader* reader)
{
    return RestoreSelfDescriber(TestFilterParameters(), reader);
}

void TestFilterAlgorithm::ProcessTile(XPSPixelMap& map, int /*level*/, XSelfDescriber& parameters, bool /*preview*/)
{
    if (!dynamic_cast<TestFilterParameters&>(parameters).Inverts())
        return;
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

XPSTileLayout TestFilterAlgorithm::GetTileSize(const XMathRect& filterRect, XSelfDescriber& /*parameters*/)
{
    const XPSTileLayout whole = {filterRect.x0,
                                 filterRect.y0,
                                 filterRect.x1,
                                 filterRect.y1,
                                 std::max(1, filterRect.x1 - filterRect.x0),
                                 std::max(1, filterRect.y1 - filterRect.y0)};
    return whole;
}
