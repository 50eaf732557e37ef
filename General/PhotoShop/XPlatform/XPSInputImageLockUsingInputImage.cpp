/*
 * Reads the host's input buffer directly. The constructor makes sure the host's inRect and
 * inputRate serve the request and asks the host only when they do not. GetPixelMap then describes
 * whatever buffer the host holds. A flag shared across the file allows one instance at a time.
 */
#include "XPSInputImageLockUsingInputImage.h"

#include "XAssert.h"
#include "XPSFilterRecordLock.h"
#include "XPSHostBufferMap.h"

namespace
{
// True while an instance exists: the constructor checks and sets it, and the destructor clears it.
bool live = false;
}

XPSInputImageLockUsingInputImage::XPSInputImageLockUsingInputImage(const XMathRect& r, int level)
    : helper(&XPSFilterRecordLock::GetFilterRecord()->inRect,
             RateField(XPSFilterRecordLock::GetFilterRecord()->inputRate))
{
    XASSERT(!live);
    XASSERT(level <= 0);
    XASSERT(level >= -15);
    // Skipping the request when the current buffer already serves the rectangle keeps earlier
    // pixel maps of that buffer valid.
    if (!helper.Serves(r, level))
    {
        FilterRecord* record = XPSFilterRecordLock::GetFilterRecord();
        helper.Request(r, level, &record->inLoPlane, &record->inHiPlane);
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
    // The fields are read at call time, so the map follows the host's current buffer.
    const XPSHostBufferLayout layout = {record->inRect,        record->inData,       record->inRowBytes,
                                        record->inColumnBytes, record->inPlaneBytes, record->inLoPlane,
                                        record->inHiPlane};
    return HostBufferPixelMap(layout, record->imageMode);
}

int XPSInputImageLockUsingInputImage::GetLevel() const
{
    return helper.GetLevel();
}
