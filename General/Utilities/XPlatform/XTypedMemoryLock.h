#ifndef XTYPEDMEMORYLOCK_H
#define XTYPEDMEMORYLOCK_H

#include <cstdint>

#include "XMemoryLock.h"

// A memory lock that sees the bytes as whole elements of T; bytes left over
// after the last whole element are not counted.
template <typename T>
class XTypedMemoryLock
{
public:
    explicit XTypedMemoryLock(XLockableMemory* memory) : lock(memory), count(memory->Size() / sizeof(T)) {}

    T* GetData() const { return static_cast<T*>(lock.GetData()); }

    std::uint32_t GetCount() const { return count; }

private:
    XMemoryLock lock;
    std::uint32_t count;
};

#endif
