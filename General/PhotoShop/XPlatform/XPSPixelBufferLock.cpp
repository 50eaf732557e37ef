/*
 * Hands out interleaved maps over a buffer's memory at the address held by this lock, after
 * checking the size.
 */
#include "XPSPixelBufferLock.h"

#include "XAssert.h"

XPSPixelBufferLock::XPSPixelBufferLock(XPSPixelBuffer& buffer) : buffer(&buffer), lock(&buffer.GetMemory())
{
}

XPSPixelMap XPSPixelBufferLock::GetPixelMap(const XMathRect& r) const
{
    XASSERT(buffer->GetMemory().Size() >= RasterByteSize(r, buffer->GetMode()));
    return XPSPixelMap(r, buffer->GetMode(), lock.GetData());
}
