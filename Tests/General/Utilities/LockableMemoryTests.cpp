#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include <gtest/gtest.h>

#include "XMemoryLock.h"
#include "XSharedLockableMemory.h"
#include "XSystemLockableMemory.h"
#include "XTypedMemoryLock.h"

namespace
{
std::uintptr_t Address(const void* pointer)
{
    return reinterpret_cast<std::uintptr_t>(pointer);
}

// A memory that records how it is locked.
class CountingMemory : public XLockableMemory
{
public:
    explicit CountingMemory(int* unlocks) : unlocks(unlocks), bytes() {}

    std::uint32_t Size() const override { return sizeof(bytes); }

    void* Lock() override { return bytes; }

    void Unlock() override { ++*unlocks; }

private:
    int* unlocks;
    char bytes[8];
};
}

// The data address is the first 32-byte boundary strictly above the block's
// start, so at least the size follows it inside the block of size + 32 bytes.
TEST(SystemLockableMemoryTest, AlignmentRule)
{
    const struct
    {
        std::uintptr_t blockStart;
        std::uintptr_t data;
    } cases[] = {
        {0x1000, 0x1020}, {0x1001, 0x1020}, {0x1008, 0x1020}, {0x101F, 0x1020}, {0x1020, 0x1040},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(testCase.data,
                  Address(XSystemLockableMemory::AlignedDataAddress(reinterpret_cast<void*>(testCase.blockStart))))
            << std::hex << testCase.blockStart;
}

TEST(SystemLockableMemoryTest, SizesAroundTheAlignment)
{
    for (std::uint32_t size : {0u, 1u, 31u, 32u, 33u})
    {
        SCOPED_TRACE(size);
        XSharedLockableMemory memory(size);
        EXPECT_EQ(size, memory.Size());
        XMemoryLock first(&memory);
        XMemoryLock second(&memory);
        ASSERT_NE(nullptr, first.GetData());
        EXPECT_EQ(0u, Address(first.GetData()) % 32);
        EXPECT_EQ(first.GetData(), second.GetData());
        std::memset(first.GetData(), 0xA5, size);
    }
}

// In a 32-bit process the block of size + 32 bytes would wrap to a few bytes.
TEST(SystemLockableMemoryTest, SizeWhoseBlockWouldWrapIsRefused)
{
    if (sizeof(std::size_t) > 4)
        GTEST_SKIP() << "the block size cannot wrap in a 64-bit process";
    EXPECT_THROW(XSystemLockableMemory::Create(0xFFFFFFF0u), std::bad_alloc);
}

// Tiles free and allocate large blocks of the same sizes over and over: a freed large block serves
// the next request of its size, while small blocks and blocks still in use are never handed out twice.
TEST(SystemLockableMemoryTest, FreedLargeBlockServesTheNextRequestOfItsSize)
{
    const std::uint32_t large = 1024 * 1024;
    XSystemLockableMemory* first = XSystemLockableMemory::Create(large);
    void* const firstData = first->Lock();
    XSystemLockableMemory* alive = XSystemLockableMemory::Create(large);
    EXPECT_NE(Address(firstData), Address(alive->Lock()));
    delete first;
    XSystemLockableMemory* again = XSystemLockableMemory::Create(large);
    EXPECT_EQ(Address(firstData), Address(again->Lock()));
    EXPECT_EQ(large, again->Size());
    XSystemLockableMemory* other = XSystemLockableMemory::Create(large + 4096);
    EXPECT_NE(Address(alive->Lock()), Address(other->Lock()));
    delete other;
    delete again;
    delete alive;
}

TEST(SharedLockableMemoryTest, CopiesShareAndClonesCopy)
{
    XSharedLockableMemory memory(16);
    {
        XMemoryLock lock(&memory);
        for (int i = 0; i < 16; ++i)
            static_cast<unsigned char*>(lock.GetData())[i] = static_cast<unsigned char>(i * 7);
    }
    XSharedLockableMemory copy(memory);
    XMemoryLock lock(&memory);
    XMemoryLock copyLock(&copy);
    EXPECT_EQ(lock.GetData(), copyLock.GetData());

    XSharedLockableMemory clone(copy.Clone());
    XMemoryLock cloneLock(&clone);
    EXPECT_NE(lock.GetData(), cloneLock.GetData());
    EXPECT_EQ(16u, clone.Size());
    EXPECT_EQ(0, std::memcmp(lock.GetData(), cloneLock.GetData(), 16));
}

TEST(SharedLockableMemoryTest, UnlockingThroughTheDecoratorUnlocksTheMemoryOnce)
{
    int unlocks = 0;
    XSharedLockableMemory shared(new CountingMemory(&unlocks));
    {
        XMemoryLock lock(&shared);
        lock.Release();
        EXPECT_EQ(nullptr, lock.GetData());
        EXPECT_EQ(1, unlocks);
    }
    EXPECT_EQ(1, unlocks);
    {
        XMemoryLock lock(&shared);
    }
    EXPECT_EQ(2, unlocks);
}

TEST(TypedMemoryLockTest, CountsWholeElements)
{
    XSharedLockableMemory tenBytes(10);
    EXPECT_EQ(2u, XTypedMemoryLock<float>(&tenBytes).GetCount());
    EXPECT_EQ(10u, XTypedMemoryLock<unsigned char>(&tenBytes).GetCount());
    XTypedMemoryLock<float> lock(&tenBytes);
    XMemoryLock raw(&tenBytes);
    EXPECT_EQ(raw.GetData(), static_cast<void*>(lock.GetData()));
}
