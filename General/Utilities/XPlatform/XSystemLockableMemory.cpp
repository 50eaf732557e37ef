#include "XSystemLockableMemory.h"

#include <cstddef>
#include <limits>
#include <new>

namespace
{
char* AllocateBlock(std::uint32_t size)
{
    // The block is the size plus one alignment's worth; refuse sizes where
    // that sum would wrap in this process's address arithmetic.
    if (size > std::numeric_limits<std::size_t>::max() - XSystemLockableMemory::kAlignment)
        throw std::bad_alloc();
    return new char[std::size_t(size) + XSystemLockableMemory::kAlignment];
}
}

XSystemLockableMemory* XSystemLockableMemory::Create(std::uint32_t size)
{
    return new XSystemLockableMemory(size);
}

XSystemLockableMemory::XSystemLockableMemory(std::uint32_t size)
    : block(AllocateBlock(size)), size(size)
{
}

XSystemLockableMemory::~XSystemLockableMemory()
{
    delete[] block;
}

std::uint32_t XSystemLockableMemory::Size() const
{
    return size;
}

void* XSystemLockableMemory::Lock()
{
    return AlignedDataAddress(block);
}

void XSystemLockableMemory::Unlock()
{
}

void* XSystemLockableMemory::AlignedDataAddress(void* blockStart)
{
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(blockStart);
    return reinterpret_cast<void*>((start + kAlignment) & ~std::uintptr_t(kAlignment - 1));
}
