#ifndef XLOCKABLEMEMORY_H
#define XLOCKABLEMEMORY_H

#include <cstdint>

#include <boost/noncopyable.hpp>

// An owner of raw bytes that hands out their address only between Lock and
// Unlock. Reach the bytes through an XMemoryLock, never by calling Lock
// directly.
class XLockableMemory : private boost::noncopyable
{
public:
    virtual ~XLockableMemory();

    // An independent copy of the bytes in new heap memory, owned by the caller.
    virtual XLockableMemory* Clone();

    virtual std::uint32_t Size() const = 0;
    virtual void* Lock() = 0;
    virtual void Unlock() = 0;
};

#endif
