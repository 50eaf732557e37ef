#include "XPSInputImageLockUsingInputImage.h"

#include "XAssert.h"
#include "XPSFilterRecordLock.h"
#include "XPSHostBufferMap.h"

namespace
{
bool live = false;
}

XPSInputImageLockUsingInputImage::XPSInputImageLockUsingInputImage(const XMathRect& r, int level)
    : helper(&XPSFilterRecordLock::GetFilterRecord()->inRect, RateField(XPSFilterRecordLock::GetFilterRecord()->inputRate))
{
    XASSERT(!live);
    XASSERT(level <= 0);
    XASSERT(level >= -15);
    if (!helper.IsRateForLevel(level) || !helper.Covers(r))
    {
        FilterRecord* record = XPSFilterRecordLock::GetFilterRecord();
        helper.SetRect(r);
        helper.SetLevel(level);
        record->inLoPlane = 0;
        record->inHiPlane = record->planes - 1;
        XPSHelperForIOLock::BeginRequest();
        XPSHelperForIOLock::EndRequest();
    }
    // Set last: a constructor that throws leaves no live instance behind.
    live = true;
}

XPSInputImageLockUsingInputImage::~XPSInputImageLockUsingInputImage()
{
    live = false;
}

XPSPixelMap XPSInputImageLockUsingInputImage::GetPixelMap() const
{
    const FilterRecord* record = XPSFilterRecordLock::GetFilterRecord();
    const XPSHostBufferLayout layout = {record->inRect,        record->inData,       record->inRowBytes,
                                        record->inColumnBytes, record->inPlaneBytes, record->inLoPlane,
                                        record->inHiPlane};
    return HostBufferPixelMap(layout, record->imageMode);
}

int XPSInputImageLockUsingInputImage::GetLevel() const
{
    return helper.GetLevel();
}
