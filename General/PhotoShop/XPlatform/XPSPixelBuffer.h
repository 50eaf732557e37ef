#ifndef XPSPIXELBUFFER_H
#define XPSPIXELBUFFER_H

#include "XMathRect.h"
#include "XPSPixelMap.h"
#include "XSharedLockableMemory.h"

// Pixel memory of the program's own in the host's interleaved layout: exactly
// RasterByteSize(rectangle, mode) bytes. Copies share the memory; assignment
// copies rectangle and mode and re-points the shared memory. Reach the pixels
// through XPSPixelBufferLock.
class XPSPixelBuffer
{
public:
    // An empty rectangle in mode 1, with memory of 0 bytes.
    XPSPixelBuffer();
    XPSPixelBuffer(const XMathRect& rectangle, int mode);
    // The rectangle {0, 0, width, height}.
    XPSPixelBuffer(int width, int height, int mode);
    // The map's bounds and mode, with the map's pixels copied in ...
    explicit XPSPixelBuffer(const XPSPixelMap& map);
    // ... or converted to the given mode on the copy.
    XPSPixelBuffer(const XPSPixelMap& map, int mode);

    const XMathRect& GetRect() const;
    int GetMode() const;
    XSharedLockableMemory& GetMemory();

private:
    XMathRect rectangle;
    int mode;
    XSharedLockableMemory memory;
};

#endif
