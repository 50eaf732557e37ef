#ifndef XFOURIERTYPEBUFFER_H
#define XFOURIERTYPEBUFFER_H

#include <cstdint>

#include "XAssert.h"
#include "XBufferByteCount.h"
#include "XFourierTypes.h"
#include "XSharedLockableMemory.h"

namespace XFFT
{
// A width-by-height plane of floats whose element kind (XSpatialReal or
// XFrequencyHermitian) says what the floats mean. Copies share the memory.
template <typename Kind>
class XFourierTypeBuffer
{
public:
    // A negative size, or one whose bytes do not fit 32 bits, fails an
    // assertion.
    XFourierTypeBuffer(int width, int height) : width(width), height(height), memory(ByteCountOf(width, height)) {}

    // A plane over memory that already exists (an in-place transform hands
    // the same floats on as the other kind). The memory must hold at least
    // width x height floats, else an assertion fails.
    XFourierTypeBuffer(int width, int height, const XSharedLockableMemory& shared)
        : width(width), height(height), memory(shared)
    {
        XASSERT(memory.Size() >= ByteCountOf(width, height));
    }

    int GetWidth() const { return width; }

    int GetHeight() const { return height; }

    XSharedLockableMemory& GetMemory() { return memory; }

    const XSharedLockableMemory& GetMemory() const { return memory; }

private:
    static std::uint32_t ByteCountOf(int width, int height)
    {
        const std::int64_t extents[2] = {width, height};
        return BufferByteCount(extents, 2, sizeof(float));
    }

    int width;
    int height;
    XSharedLockableMemory memory;
};
}

#endif
