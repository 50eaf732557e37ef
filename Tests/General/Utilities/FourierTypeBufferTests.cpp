/*
 * Tests BufferByteCount and the XFFT buffers. BufferByteCount multiplies the extents by the
 * element size and fails an assertion when an extent is negative or the product passes 32 bits. A
 * buffer of floats lives in an XSharedLockableMemory. Locked buffers expose its data, and copying
 * a buffer or placing one over existing memory shares those bytes. A spatial and a frequency
 * buffer of the same extents can therefore view the same floats, while memory too small for the
 * extents fails an assertion.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "LocatedFailure.h"
#include "XAssertionFailedException.h"
#include "XBufferByteCount.h"
#include "XLockedFourierTypeBuffer.h"

namespace
{
// Expects this size to fail the assertion in XBufferByteCount.cpp rather than return a wrapped
// count.
void ExpectByteCountAssertion(std::int64_t width, std::int64_t height, std::uint32_t elementSize)
{
    const std::int64_t extents[2] = {width, height};
    try
    {
        BufferByteCount(extents, 2, elementSize);
        ADD_FAILURE() << "no assertion for " << width << " x " << height << " x " << elementSize;
    }
    catch (const XAssertionFailedException& caught)
    {
        EXPECT_TRUE(IsLocatedText(caught.GetDescription(), "An assertion failed.", "XBufferByteCount.cpp"));
    }
}
}

TEST(BufferByteCountTest, SizesThatFit)
{
    const std::int64_t empty[2] = {0, 70000};
    // Any zero extent gives zero bytes, however large the other extent is.
    EXPECT_EQ(0u, BufferByteCount(empty, 2, 4));
    const std::int64_t tile[2] = {1024, 1024};
    EXPECT_EQ(4194304u, BufferByteCount(tile, 2, 4));
    const std::int64_t largest[2] = {65535, 65537};
    // 65535 × 65537 = 65536² − 1 = 4294967295, the largest count that fits in 32 bits.
    EXPECT_EQ(4294967295u, BufferByteCount(largest, 2, 1));
    const std::int64_t noAxes[1] = {0};
    // With no axes the product of the extents is 1, so the count is just the element size, 12.
    EXPECT_EQ(12u, BufferByteCount(noAxes, 0, 12));
}

// Sizes come from outside; a wrapped 32-bit size would allocate too little.
TEST(BufferByteCountTest, NegativeOrTooLargeSizesFailAnAssertion)
{
    ExpectByteCountAssertion(-1, 10, 4);
    ExpectByteCountAssertion(10, -1, 4);
    // 65536 × 16384 × 4 and 65536 × 65536 × 1 both equal 2^32, one past the largest count.
    ExpectByteCountAssertion(65536, 16384, 4);
    ExpectByteCountAssertion(65536, 65536, 1);
    // 2147483647² × 12 is about 5.5e19, which passes even the 64-bit range, and it must still be
    // refused.
    ExpectByteCountAssertion(2147483647, 2147483647, 12);
}

TEST(FourierTypeBufferTest, EightByFourHoldsThirtyTwoFloatsForEitherKind)
{
    // At 8 × 4 both kinds count 32 floats, which is 128 bytes, and the data starts on a 32-byte
    // boundary.
    XFFT::XLockedFourierTypeBuffer<XFFT::XSpatialReal<2>> spatial(8, 4);
    XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> spectrum(8, 4);
    EXPECT_EQ(32u, spatial.GetCount());
    EXPECT_EQ(32u, spectrum.GetCount());
    EXPECT_EQ(128u, spatial.GetMemory().Size());
    EXPECT_EQ(8, spatial.GetWidth());
    EXPECT_EQ(4, spectrum.GetHeight());
    EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(spatial.GetData()) % 32);
}

TEST(FourierTypeBufferTest, LockedCopyOutlivesTheOriginal)
{
    typedef XFFT::XLockedFourierTypeBuffer<XFFT::XSpatialReal<2>> Locked;
    // Created on the heap so it can be deleted while the copy, which shares its data, is still in
    // use.
    Locked* original = new Locked(4, 2);
    original->GetData()[7] = 3.5f;
    Locked copy(*original);
    EXPECT_EQ(original->GetData(), copy.GetData());
    delete original;
    EXPECT_EQ(3.5f, copy.GetData()[7]);
    // A locked buffer is its own buffer.
    EXPECT_EQ(&copy, &copy.GetBuffer());
}

TEST(FourierTypeBufferTest, LockingAPlainBufferSharesItsMemory)
{
    XFFT::XFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> plain(2, 2);
    // Locking a plain buffer shares its memory, so a write through one lock is seen through a
    // separate lock.
    XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> locked(plain);
    locked.GetData()[3] = -1.0f;
    XFFT::XFourierTypeBufferLock<XFFT::XFrequencyHermitian<2>> lock(&plain);
    EXPECT_EQ(-1.0f, lock.GetData()[3]);
}

TEST(FourierTypeBufferTest, NegativeSizeFailsAnAssertion)
{
    // The extra parentheses keep the commas from splitting the macro's arguments.
    EXPECT_THROW((XFFT::XFourierTypeBuffer<XFFT::XSpatialReal<2>>(-2, 4)), XAssertionFailedException);
}

// An in-place transform hands the same floats on as the other kind.
TEST(FourierTypeBufferTest, BufferOverExistingMemorySharesIt)
{
    XFFT::XLockedFourierTypeBuffer<XFFT::XSpatialReal<2>> spatial(4, 4);
    spatial.GetData()[15] = 9.0f;
    // The 4 × 4 spectrum fits exactly in the 16 floats of the spatial buffer, so it views them
    // instead of allocating.
    const XFFT::XFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> spectrum(4, 4, spatial.GetMemory());
    XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> locked(spectrum);
    EXPECT_EQ(spatial.GetData(), locked.GetData());
    EXPECT_EQ(9.0f, locked.GetData()[15]);
    // 2 × 8 is also 16 floats, so other extents over the same memory are accepted.
    EXPECT_NO_THROW((XFFT::XFourierTypeBuffer<XFFT::XSpatialReal<2>>(2, 8, spectrum.GetMemory())));
}

TEST(FourierTypeBufferTest, BufferOverTooLittleMemoryFailsAnAssertion)
{
    // 60 bytes hold 15 floats, one fewer than the 4 × 4 buffer needs, which takes 64 bytes.
    const XSharedLockableMemory fifteenFloats(60);
    try
    {
        XFFT::XFourierTypeBuffer<XFFT::XSpatialReal<2>> buffer(4, 4, fifteenFloats);
        FAIL() << "no assertion";
    }
    catch (const XAssertionFailedException& caught)
    {
        EXPECT_TRUE(IsLocatedText(caught.GetDescription(), "An assertion failed.", "XFourierTypeBuffer.h"));
    }
}
