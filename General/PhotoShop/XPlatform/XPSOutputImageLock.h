#ifndef XPSOUTPUTIMAGELOCK_H
#define XPSOUTPUTIMAGELOCK_H

#include <cstdint>

#include <boost/noncopyable.hpp>

#include "XMathRect.h"
#include "XPSHelperForIOLock.h"
#include "XPSPixelMap.h"

// The host's output buffer over a rectangle, clipped to the filter rectangle, always at
// full resolution. The host takes what was written when the next output request is made
// and when Start returns. One instance may be alive at a time.
class XPSOutputImageLock : public XPSHelperForIOLock, private boost::noncopyable
{
public:
    explicit XPSOutputImageLock(const XMathRect& r);
    ~XPSOutputImageLock() override;

    XPSPixelMap GetPixelMap() const;

private:
    std::uint32_t fullResolution;
};

#endif
