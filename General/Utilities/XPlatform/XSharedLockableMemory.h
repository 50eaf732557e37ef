#ifndef XSHAREDLOCKABLEMEMORY_H
#define XSHAREDLOCKABLEMEMORY_H

#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "XLockableMemoryDecorator.h"

// Lockable memory held by reference count: copies share the same bytes, which
// live until the last copy goes. Buffers and pixel buffers get their memory
// this way.
class XSharedLockableMemory : public XLockableMemoryDecorator
{
public:
    // New 32-byte aligned heap memory of the given size.
    explicit XSharedLockableMemory(std::uint32_t byteCount);
    // Takes ownership of the memory.
    explicit XSharedLockableMemory(XLockableMemory* memory);

    XSharedLockableMemory(const XSharedLockableMemory& other);
    XSharedLockableMemory& operator=(const XSharedLockableMemory& other);

    // Fails boost's null check when no memory is held.
    XLockableMemory& GetDecorated() const override;

private:
    boost::shared_ptr<XLockableMemory> memory;
};

#endif
