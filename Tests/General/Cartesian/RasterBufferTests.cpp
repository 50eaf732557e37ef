/*
 * Checks raster buffers over a box: elements stored row by row from the box's low corner with
 * 32-byte-aligned data, copies that share elements and each hold their own lock, a colour raster
 * of packed triplets, and assertions from XBufferByteCount.cpp for inverted boxes or ones whose
 * byte count does not fit 32 bits.
 */
#include <gtest/gtest.h>

#include "LocatedFailure.h"
#include "XLockedRasterBuffer.h"
#include "XMathVector.h"

typedef XLockedRasterBuffer<2, float> LockedFloatRaster;

TEST(RasterBufferTest, ElementsRunRowByRowFromTheBoxCorner)
{
    const XMathRect box = {10, 20, 14, 23};
    LockedFloatRaster raster(box);
    // A box 4 wide and 3 high holds 12 elements.
    EXPECT_EQ(12u, raster.GetCount());
    EXPECT_EQ(box, raster.GetBox());
    EXPECT_EQ(raster.GetData(), &raster.At(10, 20));
    // (13, 22) is row 2 times width 4 plus column 3, element 11.
    EXPECT_EQ(raster.GetData() + 11, &raster.At(13, 22));
    // One row down is one width, 4 elements, further on.
    EXPECT_EQ(raster.GetData() + 4, &raster.At(10, 21));
    // The element data starts on a 32-byte boundary.
    EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(raster.GetData()) % 32);
}

TEST(RasterBufferTest, EmptyBoxCanStillBeLocked)
{
    // Zero width gives zero elements, yet GetData still returns a pointer.
    LockedFloatRaster raster(XMathRect{5, 5, 5, 9});
    EXPECT_EQ(0u, raster.GetCount());
    EXPECT_NE(nullptr, raster.GetData());
}

TEST(RasterBufferTest, CopiesShareElements)
{
    LockedFloatRaster original(XMathRect{0, 0, 3, 2});
    LockedFloatRaster copy(original); // NOLINT(performance-unnecessary-copy-initialization): the copy is under test
    copy.At(2, 1) = 7.0f;
    EXPECT_EQ(7.0f, original.At(2, 1));

    // A plain buffer built from the locked one shares its elements, seen here through a separate
    // lock.
    XRasterBuffer<2, float> plain(original);
    XRasterBufferLock<2, float> lock(&plain);
    EXPECT_EQ(7.0f, lock.At(2, 1));
}

// A copy holds its own lock, so it stays usable after the buffer it was
// copied from has gone.
TEST(RasterBufferTest, LockedCopyOutlivesTheOriginal)
{
    LockedFloatRaster* original = new LockedFloatRaster(XMathRect{-2, -2, 2, 2});
    original->At(-2, -2) = 1.25f;
    LockedFloatRaster copy(*original);
    delete original;
    EXPECT_EQ(1.25f, copy.At(-2, -2));
    copy.At(1, 1) = 2.0f;
    // The box -2 to 2 is 4 x 4, so (1, 1) is row 3 times 4 plus column 3, element 15.
    EXPECT_EQ(2.0f, copy.GetData()[15]);
}

TEST(RasterBufferTest, ColourRasterHoldsOneTripletPerPosition)
{
    XLockedRasterBuffer<2, XMathVector<3, float>> colour(XMathRect{0, 0, 4, 3});
    EXPECT_EQ(12u, colour.GetCount());
    // 12 elements of 12 bytes each.
    EXPECT_EQ(144u, colour.GetMemory().Size());
    colour.At(3, 2) = XMathVector<3, float>{1.0f, 2.0f, 3.0f};
    // (3, 2) is element 2 times 4 plus 3 = 11, whose floats are 33 to 35; 35 is its third
    // component.
    EXPECT_EQ(3.0f, reinterpret_cast<float*>(colour.GetData())[35]);
}

// Rectangles come from outside input: an inverted one, or one too large for
// a 32-bit size, is refused instead of allocating a wrapped size.
TEST(RasterBufferTest, InvertedOrOversizedBoxFailsAnAssertion)
{
    // Cases: x1 below x0; y1 below y0; 65536 x 16384 floats of 4 bytes, exactly 2 to the 32nd
    // bytes; and a width of 2 to the 32nd minus 1, which no int holds.
    const XMathRect refused[] = {
        {0, 0, -1, 10},
        {0, 10, 10, 9},
        {0, 0, 65536, 16384},
        {-2147483647 - 1, 0, 2147483647, 2},
    };
    for (const XMathRect& box : refused)
    {
        try
        {
            XRasterBuffer<2, float> raster(box);
            ADD_FAILURE() << "no assertion for " << box.x0 << "," << box.y0 << "," << box.x1 << "," << box.y1;
        }
        catch (const XAssertionFailedException& caught)
        {
            // These assertions come from the byte-count check, not from XMathRect.h.
            EXPECT_TRUE(IsLocatedText(caught.GetDescription(), "An assertion failed.", "XBufferByteCount.cpp"));
        }
    }
}
