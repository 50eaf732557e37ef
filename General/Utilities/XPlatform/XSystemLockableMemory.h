#ifndef XSYSTEMLOCKABLEMEMORY_H
#define XSYSTEMLOCKABLEMEMORY_H

#include <cstdint>

#include "XLockableMemory.h"

// A heap block whose data address is aligned to 32 bytes for the vector
// routines. The block is 32 bytes longer than asked; its contents start
// uninitialised. Locking costs nothing, returns the same address every time and
// may nest.
class XSystemLockableMemory : public XLockableMemory
{
public:
    // Raises std::bad_alloc when the block cannot be had.
    static XSystemLockableMemory* Create(std::uint32_t size);

    ~XSystemLockableMemory() override;

    std::uint32_t Size() const override;
    void* Lock() override;
    void Unlock() override;

    // The first 32-byte boundary strictly above the block's start.
    static void* AlignedDataAddress(void* blockStart);

    static const std::uint32_t kAlignment = 32;

private:
    explicit XSystemLockableMemory(std::uint32_t size);

    char* block;
    std::uint32_t size;
};

#endif
