#ifndef XLOCKEDRASTERBUFFER_H
#define XLOCKEDRASTERBUFFER_H

#include "XRasterBufferLock.h"

// A raster buffer that keeps its own memory locked for its whole life, so its
// elements can be addressed at once. The lock is released before the memory
// share (base order).
//
// A copy shares the memory and holds a lock of its own: it never refers to the
// buffer it was copied from, which may go first.
template <int N, typename T>
class XLockedRasterBuffer : public XRasterBuffer<N, T>, public XRasterBufferLock<N, T>
{
public:
    explicit XLockedRasterBuffer(const XMathRectInt<N, int>& box)
        : XRasterBuffer<N, T>(box), XRasterBufferLock<N, T>(this)
    {
    }

    explicit XLockedRasterBuffer(const XRasterBuffer<N, T>& buffer)
        : XRasterBuffer<N, T>(buffer), XRasterBufferLock<N, T>(this)
    {
    }

    XLockedRasterBuffer(const XLockedRasterBuffer& other) : XRasterBuffer<N, T>(other), XRasterBufferLock<N, T>(this) {}

    // Re-pointing a locked buffer would need its lock to move with it.
    XLockedRasterBuffer& operator=(const XLockedRasterBuffer&) = delete;
};

#endif
