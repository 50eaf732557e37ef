#include "XSystemLockableMemory.h"

#include <cstddef>
#include <limits>
#include <new>

namespace
{
// A large heap block is fresh virtual memory from the system at every
// allocation (pages that fault in and are cleared one by one) and goes back at
// every free. The filters allocate and free blocks of the same few sizes for
// every tile, so the most recently freed large blocks are kept, within a
// bound, for the next request of the same size.
class XRecentLargeBlocks
{
public:
    static const std::size_t kLargeBlockBytes = 256 * 1024;
    static const std::size_t kKeptBlocks = 12;
    static const std::size_t kKeptBytes = 64 * 1024 * 1024;

    XRecentLargeBlocks() : blocks(), count(0), keptBytes(0) { open = true; }

    // Once the module's statics are being destroyed, blocks go straight back.
    ~XRecentLargeBlocks()
    {
        open = false;
        while (count > 0)
            delete[] blocks[--count].block;
    }

    char* Take(std::size_t bytes)
    {
        for (std::size_t i = count; i-- > 0;)
            if (blocks[i].bytes == bytes)
            {
                char* const block = blocks[i].block;
                Remove(i);
                return block;
            }
        return 0;
    }

    // Keeps a large block, making room by freeing the oldest kept ones; false
    // for a block too small or too large to keep.
    bool Keep(char* block, std::size_t bytes)
    {
        if (!open || bytes < kLargeBlockBytes || bytes > kKeptBytes)
            return false;
        while (count == kKeptBlocks || keptBytes + bytes > kKeptBytes)
        {
            delete[] blocks[0].block;
            Remove(0);
        }
        blocks[count].block = block;
        blocks[count].bytes = bytes;
        ++count;
        keptBytes += bytes;
        return true;
    }

    static bool IsOpen() { return open; }

private:
    void Remove(std::size_t index)
    {
        keptBytes -= blocks[index].bytes;
        for (std::size_t i = index + 1; i < count; ++i)
            blocks[i - 1] = blocks[i];
        --count;
    }

    struct Kept
    {
        char* block;
        std::size_t bytes;
    };
    Kept blocks[kKeptBlocks];
    std::size_t count;
    std::size_t keptBytes;
    static bool open;
};

bool XRecentLargeBlocks::open = false;

XRecentLargeBlocks& RecentLargeBlocks()
{
    static XRecentLargeBlocks blocks;
    return blocks;
}

std::size_t BlockBytes(std::uint32_t size)
{
    return std::size_t(size) + XSystemLockableMemory::kAlignment;
}

char* AllocateBlock(std::uint32_t size)
{
    // The block is the size plus one alignment's worth; refuse sizes where
    // that sum would wrap in this process's address arithmetic.
    if (size > std::numeric_limits<std::size_t>::max() - XSystemLockableMemory::kAlignment)
        throw std::bad_alloc();
    char* const kept = RecentLargeBlocks().Take(BlockBytes(size));
    return kept != 0 ? kept : new char[BlockBytes(size)];
}

void FreeBlock(char* block, std::uint32_t size)
{
    if (!XRecentLargeBlocks::IsOpen() || !RecentLargeBlocks().Keep(block, BlockBytes(size)))
        delete[] block;
}
}

XSystemLockableMemory* XSystemLockableMemory::Create(std::uint32_t size)
{
    return new XSystemLockableMemory(size);
}

XSystemLockableMemory::XSystemLockableMemory(std::uint32_t size) : block(AllocateBlock(size)), size(size)
{
}

XSystemLockableMemory::~XSystemLockableMemory()
{
    FreeBlock(block, size);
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
