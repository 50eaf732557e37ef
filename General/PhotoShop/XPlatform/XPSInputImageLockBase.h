#ifndef XPSINPUTIMAGELOCKBASE_H
#define XPSINPUTIMAGELOCKBASE_H

#include <boost/noncopyable.hpp>

#include "XPSPixelMap.h"

// Read access to the unfiltered image over a rectangle at a level. The pixel map is
// valid until the next host request or the end of the host call.
class XPSInputImageLockBase : private boost::noncopyable
{
public:
    virtual ~XPSInputImageLockBase();
    virtual XPSPixelMap GetPixelMap() const = 0;
    virtual int GetLevel() const = 0;
};

#endif
