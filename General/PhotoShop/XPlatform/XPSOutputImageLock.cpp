#include "XPSOutputImageLock.h"

#include "XAssert.h"
#include "XFloatRasterRegions.h"
#include "XPSFilterRecordLock.h"
#include "XPSGetStuffFromFilterRecord.h"
#include "XPSHostBufferMap.h"

namespace
{
bool live = false;
}

XPSOutputImageLock::XPSOutputImageLock(const XMathRect& r)
    : XPSHelperForIOLock(&XPSFilterRecordLock::GetFilterRecord()->outRect, &fullResolution),
      fullResolution(RateForLevel(0))
{
    XASSERT(!live);
    const XMathRect clipped = IntersectRect(r, XPSGetStuffFromFilterRecord::GetFilterRect());
    if (!Covers(clipped))
    {
        FilterRecord* record = XPSFilterRecordLock::GetFilterRecord();
        SetRect(clipped);
        record->outLoPlane = 0;
        record->outHiPlane = record->planes - 1;
        BeginRequest();
        EndRequest();
    }
    live = true;
}

XPSOutputImageLock::~XPSOutputImageLock()
{
    live = false;
}

XPSPixelMap XPSOutputImageLock::GetPixelMap() const
{
    const FilterRecord* record = XPSFilterRecordLock::GetFilterRecord();
    const XPSHostBufferLayout layout = {record->outRect,        record->outData,       record->outRowBytes,
                                        record->outColumnBytes, record->outPlaneBytes, record->outLoPlane,
                                        record->outHiPlane};
    return HostBufferPixelMap(layout, record->imageMode);
}
