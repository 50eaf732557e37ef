#ifndef XMEMORYLOCK_H
#define XMEMORYLOCK_H

#include <boost/noncopyable.hpp>

#include "XLockableMemory.h"

// Holds a lockable memory locked for its own lifetime. It does not own the
// memory: the caller keeps the memory alive while the lock lives.
class XMemoryLock : private boost::noncopyable
{
public:
    explicit XMemoryLock(XLockableMemory* memory);
    virtual ~XMemoryLock();

    // Unlocks early; the data pointer becomes null. Further calls do nothing.
    void Release();

    void* GetData() const;

private:
    XLockableMemory* memory;
    void* data;
};

#endif
