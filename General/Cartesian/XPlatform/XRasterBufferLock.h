#ifndef XRASTERBUFFERLOCK_H
#define XRASTERBUFFERLOCK_H

#include <cstdint>

#include "XRasterBuffer.h"
#include "XTypedMemoryLock.h"

// Holds a raster buffer's memory locked for its own lifetime. The buffer must
// outlive the lock.
template <int N, typename T>
class XRasterBufferLock
{
public:
    explicit XRasterBufferLock(XRasterBuffer<N, T>* buffer) : buffer(buffer), lock(&buffer->GetMemory()) {}

    XRasterBufferLock(const XRasterBufferLock&) = delete;
    XRasterBufferLock& operator=(const XRasterBufferLock&) = delete;

    virtual ~XRasterBufferLock() {}

    T* GetData() const { return lock.GetData(); }

    // The number of elements of the box.
    std::uint32_t GetCount() const { return lock.GetCount(); }

    // The element at (x, y) of a two-dimensional raster.
    T& At(int x, int y) const { return GetData()[buffer->IndexOf(x, y)]; }

private:
    XRasterBuffer<N, T>* buffer;
    XTypedMemoryLock<T> lock;
};

#endif
