/*
 * Gives the host's output buffer over a rectangle clipped to the filter rectangle. The lock is its
 * own helper: the record's outRect is its rectangle field, and a member word holding the
 * full-resolution rate is its rate field, so level checks always see level 0. A request is made
 * only when the current outRect does not already cover the clipped rectangle.
 */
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
    // Clipping keeps requests inside the filter rectangle. When the clipped rectangle is empty,
    // Covers accepts it and no request is made.
    const XMathRect clipped = IntersectRect(r, XPSGetStuffFromFilterRecord::GetFilterRect());
    if (!Serves(clipped, 0))
    {
        FilterRecord* record = XPSFilterRecordLock::GetFilterRecord();
        Request(clipped, 0, &record->outLoPlane, &record->outHiPlane);
    }
    // Set last, so a constructor that fails leaves no live instance behind.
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
