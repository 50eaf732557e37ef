#ifndef XPSPIXELBUFFERLOCK_H
#define XPSPIXELBUFFERLOCK_H

#include "XMemoryLock.h"
#include "XPSPixelBuffer.h"

// Keeps a pixel buffer's memory locked for the lock's life. The buffer must
// outlive the lock.
class XPSPixelBufferLock
{
public:
    explicit XPSPixelBufferLock(XPSPixelBuffer& buffer);

    // The interleaved map of rectangle r in the buffer's mode at the locked
    // address; the memory must hold RasterByteSize(r, mode) bytes (assertion).
    XPSPixelMap GetPixelMap(const XMathRect& r) const;

private:
    XPSPixelBuffer* buffer;
    XMemoryLock lock;
};

#endif
