/*
 * Default deep copy of a lockable memory into new system memory.
 */
#include "XLockableMemory.h"

#include <cstring>
#include <memory>

#include "XMemoryLock.h"
#include "XSystemLockableMemory.h"

XLockableMemory::~XLockableMemory()
{
}

XLockableMemory* XLockableMemory::Clone()
{
    std::unique_ptr<XLockableMemory> copy(XSystemLockableMemory::Create(Size()));
    {
        // Both locks end within this block, so both memories are unlocked before the copy is
        // handed to the caller.
        XMemoryLock source(this);
        XMemoryLock destination(copy.get());
        std::memcpy(destination.GetData(), source.GetData(), Size());
    }
    return copy.release();
}
