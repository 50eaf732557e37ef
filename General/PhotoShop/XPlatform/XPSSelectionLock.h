#ifndef XPSSELECTIONLOCK_H
#define XPSSELECTIONLOCK_H

#include <boost/noncopyable.hpp>

#include "XColourSpaceConversions.h"
#include "XMathRect.h"
#include "XPSHelperForIOLock.h"

// The host's selection mask over a rectangle at a level, clipped to the filter
// rectangle. Without a selection the mask reads 255 (fully selected) everywhere.
// One instance may be alive at a time.
class XPSSelectionLock : public XPSHelperForIOLock, private boost::noncopyable
{
public:
    XPSSelectionLock(const XMathRect& r, int level);
    ~XPSSelectionLock() override;

    // Pixel (x, y) of the image at the lock's level is mask.At(x, y), over the host's
    // current mask rectangle.
    XBytePlane GetMask() const;
};

#endif
