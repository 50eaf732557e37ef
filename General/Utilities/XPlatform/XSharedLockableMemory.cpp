#include "XSharedLockableMemory.h"

#include "XSystemLockableMemory.h"

XSharedLockableMemory::XSharedLockableMemory(std::uint32_t byteCount) : memory(XSystemLockableMemory::Create(byteCount))
{
}

XSharedLockableMemory::XSharedLockableMemory(XLockableMemory* memory) : memory(memory)
{
}

// The base classes are not copyable (a memory object owns its bytes); a shared
// memory is, by sharing the owner.
XSharedLockableMemory::XSharedLockableMemory(const XSharedLockableMemory& other)
    : XLockableMemoryDecorator(), memory(other.memory)
{
}

XSharedLockableMemory& XSharedLockableMemory::operator=(const XSharedLockableMemory& other)
{
    memory = other.memory;
    return *this;
}

XLockableMemory& XSharedLockableMemory::GetDecorated() const
{
    return *memory;
}
