/*
 * Holds pixel memory of exactly RasterByteSize bytes for a rectangle and image mode. The
 * constructors that take a map first allocate through the delegating constructor, then lock that
 * memory and let ConvertPixelMap fill it through an interleaved map at the locked address.
 */
#include "XPSPixelBuffer.h"

#include "XMemoryLock.h"
#include "XPSPixelMapFunctions.h"

XPSPixelBuffer::XPSPixelBuffer() : rectangle{0, 0, 0, 0}, mode(kXPSGreyScaleMode), memory(std::uint32_t(0))
{
}

XPSPixelBuffer::XPSPixelBuffer(const XMathRect& rectangle, int mode)
    : rectangle(rectangle), mode(mode), memory(RasterByteSize(rectangle, mode))
{
}

XPSPixelBuffer::XPSPixelBuffer(int width, int height, int mode) : XPSPixelBuffer(XMathRect{0, 0, width, height}, mode)
{
}

XPSPixelBuffer::XPSPixelBuffer(const XPSPixelMap& map) : XPSPixelBuffer(map, map.imageMode)
{
}

XPSPixelBuffer::XPSPixelBuffer(const XPSPixelMap& map, int mode) : XPSPixelBuffer(map.GetRect(), mode)
{
    // The lock must live while ConvertPixelMap writes, because the map built below points at its
    // address.
    XMemoryLock lock(&memory);
    ConvertPixelMap(map, XPSPixelMap(rectangle, mode, lock.GetData()));
}

const XMathRect& XPSPixelBuffer::GetRect() const
{
    return rectangle;
}

int XPSPixelBuffer::GetMode() const
{
    return mode;
}

XSharedLockableMemory& XPSPixelBuffer::GetMemory()
{
    return memory;
}
