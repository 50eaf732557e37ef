#ifndef XPSLOCKEDPIXELBUFFER_H
#define XPSLOCKEDPIXELBUFFER_H

#include <utility>

#include "XPSPixelBuffer.h"
#include "XPSPixelBufferLock.h"

// A pixel buffer locked for its whole life, so its pixel map can be handed to
// display and conversion routines at once. It is built with the arguments of
// any XPSPixelBuffer constructor (an XPSPixelBuffer argument shares that
// buffer's memory); the lock ends before the buffer's memory is released.
class XPSLockedPixelBuffer : public XPSPixelBuffer, public XPSPixelBufferLock
{
public:
    template <class... BufferArguments>
    explicit XPSLockedPixelBuffer(BufferArguments&&... arguments)
        : XPSPixelBuffer(std::forward<BufferArguments>(arguments)...),
          XPSPixelBufferLock(static_cast<XPSPixelBuffer&>(*this))
    {
    }

    // The map of the whole buffer.
    XPSPixelMap GetPixelMap() const { return XPSPixelBufferLock::GetPixelMap(GetRect()); }
};

#endif
