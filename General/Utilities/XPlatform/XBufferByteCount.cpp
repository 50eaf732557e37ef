#include "XBufferByteCount.h"

#include <limits>

#include "XAssert.h"

std::uint32_t BufferByteCount(const std::int64_t* extents, std::size_t axisCount, std::uint32_t elementSize)
{
    const std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t total = elementSize;
    for (std::size_t axis = 0; axis < axisCount; ++axis)
    {
        XASSERT(extents[axis] >= 0);
        // An extent of 0 makes any total fit; otherwise checking the quotient
        // first keeps the product itself from overflowing.
        XASSERT(extents[axis] == 0 || total <= largest / std::uint64_t(extents[axis]));
        total *= std::uint64_t(extents[axis]);
    }
    return std::uint32_t(total);
}
