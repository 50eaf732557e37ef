#ifndef XPSINPUTIMAGELOCK_H
#define XPSINPUTIMAGELOCK_H

#include <boost/shared_ptr.hpp>

#include "XMathRect.h"
#include "XPSInputImageLockBase.h"

// The input lock products use. The request is rounded outwards to multiples of 100
// pixels so that neighbouring tiles are usually served from one host buffer; a
// rounded request that reaches beyond the image is served from a buffer of the
// lock's own, filled by mirror reflection of the image.
class XPSInputImageLock : public XPSInputImageLockBase
{
public:
    XPSInputImageLock(const XMathRect& r, int level);

    XPSPixelMap GetPixelMap() const override;
    int GetLevel() const override;

    // r with x0, y0 rounded down and x1, y1 up to multiples of 100, never inverted.
    static XMathRect RoundOutwardsToHundreds(const XMathRect& r);

private:
    boost::shared_ptr<XPSInputImageLockBase> worker;
};

#endif
