/*
 * Pairs a typed float lock on a buffer's memory with a pointer back to that buffer, so holders of
 * the lock reach both the floats and the buffer itself.
 */
#ifndef XFOURIERTYPEBUFFERLOCK_H
#define XFOURIERTYPEBUFFERLOCK_H

#include <cstdint>

#include "XFourierTypeBuffer.h"
#include "XTypedMemoryLock.h"

namespace XFFT
{
// Holds a Fourier-type buffer's floats locked for its own lifetime. The buffer
// must outlive the lock.
template <typename Kind>
class XFourierTypeBufferLock
{
public:
    // The buffer is dereferenced at once to lock its memory, so it must not be null.
    explicit XFourierTypeBufferLock(XFourierTypeBuffer<Kind>* buffer) : buffer(buffer), lock(&buffer->GetMemory()) {}

    XFourierTypeBufferLock(const XFourierTypeBufferLock&) = delete;
    XFourierTypeBufferLock& operator=(const XFourierTypeBufferLock&) = delete;

    virtual ~XFourierTypeBufferLock() {}

    float* GetData() const { return lock.GetData(); }

    std::uint32_t GetCount() const { return lock.GetCount(); }

    XFourierTypeBuffer<Kind>& GetBuffer() const { return *buffer; }

private:
    XFourierTypeBuffer<Kind>* buffer;
    XTypedMemoryLock<float> lock;
};
}

#endif
