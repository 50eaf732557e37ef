#ifndef XPSINPUTIMAGELOCKUSINGLOCKEDPIXELBUFFER_H
#define XPSINPUTIMAGELOCKUSINGLOCKEDPIXELBUFFER_H

#include <boost/shared_ptr.hpp>

#include "XMathRect.h"
#include "XPSInputImageLockBase.h"
#include "XPSLockedPixelBuffer.h"

// The input over a rectangle that reaches beyond the image, in a buffer of its own.
// The image is extended by whole-sample symmetric reflection: along an axis of n pixels
// from b, pixel b - 1 shows b + 1 and b + n shows b + n - 2, with period 2(n - 1). An
// image one pixel wide (or high) repeats its one column (or row); an image with no
// pixels at the level leaves the buffer zero. The host is asked once, for the smallest
// rectangle holding every source pixel the buffer needs.
class XPSInputImageLockUsingLockedPixelBuffer : public XPSInputImageLockBase
{
public:
    XPSInputImageLockUsingLockedPixelBuffer(const XMathRect& r, int level);

    XPSPixelMap GetPixelMap() const override;
    int GetLevel() const override;

    // The image coordinate that coordinate p shows, for an axis of `count` pixels from
    // `first` (count >= 1).
    static int ReflectCoordinate(int p, int first, int count);

private:
    boost::shared_ptr<XPSLockedPixelBuffer> buffer;
    int level;
};

#endif
