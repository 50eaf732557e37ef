#ifndef XLOCKEDFOURIERTYPEBUFFER_H
#define XLOCKEDFOURIERTYPEBUFFER_H

#include "XFourierTypeBufferLock.h"

namespace XFFT
{
// A Fourier-type buffer that keeps its own floats locked for its whole life.
// The lock is released before the memory share (base order). A copy shares the
// floats and holds a lock of its own.
template <typename Kind>
class XLockedFourierTypeBuffer : public XFourierTypeBuffer<Kind>, public XFourierTypeBufferLock<Kind>
{
public:
    XLockedFourierTypeBuffer(int width, int height)
        : XFourierTypeBuffer<Kind>(width, height), XFourierTypeBufferLock<Kind>(this)
    {
    }

    explicit XLockedFourierTypeBuffer(const XFourierTypeBuffer<Kind>& buffer)
        : XFourierTypeBuffer<Kind>(buffer), XFourierTypeBufferLock<Kind>(this)
    {
    }

    XLockedFourierTypeBuffer(const XLockedFourierTypeBuffer& other)
        : XFourierTypeBuffer<Kind>(other), XFourierTypeBufferLock<Kind>(this)
    {
    }

    XLockedFourierTypeBuffer& operator=(const XLockedFourierTypeBuffer&) = delete;
};
}

#endif
