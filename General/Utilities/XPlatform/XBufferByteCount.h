#ifndef XBUFFERBYTECOUNT_H
#define XBUFFERBYTECOUNT_H

#include <cstddef>
#include <cstdint>

// The bytes of a box of elements: the product of the extents times the element
// size. Extents come from outside input (image and filter rectangles), so the
// product is formed in 64 bits; a negative extent (an inverted box) or a total
// that does not fit the 32-bit size of a lockable memory fails an assertion
// instead of allocating a wrapped-around size.
std::uint32_t BufferByteCount(const std::int64_t* extents, std::size_t axisCount, std::uint32_t elementSize);

#endif
