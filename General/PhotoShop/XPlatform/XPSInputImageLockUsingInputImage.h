#ifndef XPSINPUTIMAGELOCKUSINGINPUTIMAGE_H
#define XPSINPUTIMAGELOCKUSINGINPUTIMAGE_H

#include "XMathRect.h"
#include "XPSHelperForIOLock.h"
#include "XPSInputImageLockBase.h"

// The host's own input buffer over a rectangle that lies inside the image at the level.
// No request is made when the host's current input rectangle, at the same rate,
// already covers it. One instance may be alive at a time.
class XPSInputImageLockUsingInputImage : public XPSInputImageLockBase
{
public:
    XPSInputImageLockUsingInputImage(const XMathRect& r, int level);
    ~XPSInputImageLockUsingInputImage() override;

    // The host's buffer: its bounds are the current input rectangle, which may be larger
    // than the request.
    XPSPixelMap GetPixelMap() const override;
    int GetLevel() const override;

private:
    XPSHelperForIOLock helper;
};

#endif
