#ifndef XRASTERBUFFER_H
#define XRASTERBUFFER_H

#include <cstdint>

#include "XBufferByteCount.h"
#include "XMathRect.h"
#include "XSharedLockableMemory.h"

// A box of integer coordinates with memory for one T per position. The box may
// start anywhere (an image tile keeps its image coordinates). Two-dimensional
// rasters are stored row by row, x fastest: element (x, y) is at index
// (x - x0) + (y - y0) * width from the locked data.
//
// Copies are cheap and share the memory; only explicit operations copy
// elements. Reach the elements through XRasterBufferLock or use
// XLockedRasterBuffer.
template <int N, typename T>
class XRasterBuffer
{
public:
    // Memory for every position of the box, contents uninitialised. An
    // inverted box, or one whose size does not fit 32 bits, fails an assertion.
    explicit XRasterBuffer(const XMathRectInt<N, int>& box) : min(), max(), memory(ByteCountOf(box))
    {
        for (int axis = 0; axis < N; ++axis)
        {
            min[axis] = box.Low(axis);
            max[axis] = box.High(axis);
        }
    }

    virtual ~XRasterBuffer() {}

    XMathRectInt<N, int> GetBox() const
    {
        XMathRectInt<N, int> box = {};
        for (int axis = 0; axis < N; ++axis)
        {
            box.Low(axis) = min[axis];
            box.High(axis) = max[axis];
        }
        return box;
    }

    int GetMin(int axis) const { return min[axis]; }

    int GetMax(int axis) const { return max[axis]; }

    // The index of an element counted from the first one (2-D rasters).
    std::int32_t IndexOf(int x, int y) const
    {
        static_assert(N == 2, "row-major indexing is defined for two-dimensional rasters");
        return (x - min[0]) + (y - min[1]) * (max[0] - min[0]);
    }

    XSharedLockableMemory& GetMemory() { return memory; }

private:
    static std::uint32_t ByteCountOf(const XMathRectInt<N, int>& box)
    {
        std::int64_t extents[N];
        for (int axis = 0; axis < N; ++axis)
            extents[axis] = std::int64_t(box.High(axis)) - box.Low(axis);
        return BufferByteCount(extents, N, sizeof(T));
    }

    int min[N];
    int max[N];
    XSharedLockableMemory memory;
};

#endif
