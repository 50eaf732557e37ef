/*
 * Tests the pixel-map descriptor and the pixel buffers that hold its memory. The mode tables give
 * plane count, bytes per channel and base mode. Constructors lay samples out interleaved, with
 * column and row strides that follow from the mode and the width. Clip, sub-map, mirror and
 * origin-moving views must address the same memory as direct index arithmetic on the parent map.
 * Buffers size their memory from rectangle and mode and share it when copied, and a lock refuses a
 * map that needs more bytes than the buffer holds.
 */
#include <cstdint>

#include "LocatedFailure.h"
#include "PixelsTestSupport.h"
#include "XPSPixelBufferLock.h"

namespace
{
struct ModeRow
{
    int mode;
    int planes;
    int bytesPerChannel;
    int baseMode;
};

TEST(PixelsMap, ModeTablesGivePlanesDepthAndBaseMode)
{
    // These rows are the only modes the tables accept. The base mode groups 16-bit modes with
    // 8-bit ones: 10 → 1, 11 → 3, 12 → 9 and 13 → 4.
    const ModeRow rows[] = {{1, 1, 1, 1}, {3, 3, 1, 3},  {4, 4, 1, 4},  {5, 3, 1, 5},  {6, 3, 1, 6},
                            {9, 3, 1, 9}, {10, 1, 2, 1}, {11, 3, 2, 3}, {12, 3, 2, 9}, {13, 4, 2, 4}};
    for (const ModeRow& row : rows)
    {
        SCOPED_TRACE(row.mode);
        EXPECT_EQ(row.planes, XPSPixelMap::GetPlaneCount(row.mode));
        EXPECT_EQ(row.bytesPerChannel, XPSPixelMap::GetBytesPerChannel(row.mode));
        EXPECT_EQ(row.baseMode, XPSPixelMap::GetBaseMode(row.mode));
    }
}

TEST(PixelsMap, UnknownModesFailEachLookup)
{
    for (int mode : {-1, 0, 2, 7, 8, 14})
    {
        SCOPED_TRACE(mode);
        EXPECT_ASSERTION_IN(XPSPixelMap::GetPlaneCount(mode), "XPSPixelMap.cpp");
        EXPECT_ASSERTION_IN(XPSPixelMap::GetBytesPerChannel(mode), "XPSPixelMap.cpp");
        EXPECT_ASSERTION_IN(XPSPixelMap::GetBaseMode(mode), "XPSPixelMap.cpp");
    }
}

TEST(PixelsMap, DefaultMapIsVersionOneEmptyWithModeMinusOne)
{
    // Besides the empty rectangle and mode -1, the test checks that both reserved word arrays
    // start at zero.
    const XPSPixelMap map;
    EXPECT_EQ(1, map.version);
    EXPECT_EQ((XMathRect{0, 0, 0, 0}), map.GetRect());
    EXPECT_EQ(-1, map.imageMode);
    EXPECT_EQ(0, map.rowBytes);
    EXPECT_EQ(0, map.colBytes);
    EXPECT_EQ(0, map.planeBytes);
    EXPECT_EQ(nullptr, map.baseAddr);
    for (std::int32_t word : map.maskWords)
        EXPECT_EQ(0, word);
    for (std::int32_t word : map.version2Words)
        EXPECT_EQ(0, word);
}

struct InterleavedRow
{
    int mode;
    int planeBytes;
    int colBytes;
    int rowBytes;
};

TEST(PixelsMap, InterleavedMapOfABufferRectangle)
{
    const XMathRect r = {10, 20, 110, 70};
    // Strides for a 100-pixel-wide rectangle: mode 11 has 2-byte channels, so one column is 3·2 =
    // 6 bytes and one row is 600 bytes.
    const InterleavedRow rows[] = {{3, 1, 3, 300}, {11, 2, 6, 600}, {1, 1, 1, 100}, {10, 2, 2, 200}};
    // Only the address of this byte is stored; the map is never read through it.
    char base = 0;
    for (const InterleavedRow& row : rows)
    {
        SCOPED_TRACE(row.mode);
        const XPSPixelMap map(r, row.mode, &base);
        EXPECT_EQ(1, map.version);
        EXPECT_EQ(20, map.bounds.top);
        EXPECT_EQ(10, map.bounds.left);
        EXPECT_EQ(70, map.bounds.bottom);
        EXPECT_EQ(110, map.bounds.right);
        EXPECT_EQ(row.mode, map.imageMode);
        EXPECT_EQ(row.planeBytes, map.planeBytes);
        EXPECT_EQ(row.colBytes, map.colBytes);
        EXPECT_EQ(row.rowBytes, map.rowBytes);
        EXPECT_EQ(&base, map.baseAddr);
    }
}

TEST(PixelsMap, SixteenBitAccessorStepsInWords)
{
    unsigned short words[1] = {};
    const XPSPixelMap map(XMathRect{10, 20, 110, 70}, 11, words);
    const XWordBox view = map.GetPlane16();
    // The 16-bit view counts steps in words, not bytes: 1 per plane, 3 per column, and 600 / 2 =
    // 300 per row.
    EXPECT_EQ(1, view.step[2]);
    EXPECT_EQ(3, view.step[0]);
    EXPECT_EQ(300, view.step[1]);
    // The sample at the map's top-left pixel, plane 0, sits at the base address.
    EXPECT_EQ(words, &view.At(10, 20, 0));
    EXPECT_EQ(10, view.low[0]);
    EXPECT_EQ(20, view.low[1]);
    EXPECT_EQ(0, view.low[2]);
    EXPECT_EQ(110, view.high[0]);
    EXPECT_EQ(70, view.high[1]);
    EXPECT_EQ(3, view.high[2]);
}

TEST(PixelsMap, AccessorOfTheOtherDepthOrOfInvertedBoundsFails)
{
    // Passing a null base works here because the accessors only compute addresses.
    const XPSPixelMap bytes(XMathRect{0, 0, 4, 4}, 3, nullptr);
    const XPSPixelMap words(XMathRect{0, 0, 4, 4}, 11, nullptr);
    EXPECT_ASSERTION_IN(bytes.GetPlane16(), "XPSPixelMap.cpp");
    EXPECT_ASSERTION_IN(words.GetPlane8(), "XPSPixelMap.cpp");

    XPSPixelMap inverted = bytes;
    // A right edge left of the left edge makes the bounds inverted.
    inverted.bounds.right = -1;
    EXPECT_THROW(inverted.GetPlane8(), XAssertionFailedException);
}

TEST(PixelsMap, SetFromAccessorChecksPlanesAndDepth)
{
    TestImage image(XMathRect{0, 0, 3, 2}, 3);
    XPSPixelMap copy;
    copy.SetFromAccessor8(image.Map().GetPlane8(), 3);
    EXPECT_EQ(image.Map().baseAddr, copy.baseAddr);
    EXPECT_EQ(image.Map().rowBytes, copy.rowBytes);
    EXPECT_EQ(3, copy.imageMode);

    // Mode 1 with a three-plane box, a two-plane box in mode 3, and a byte box for 16-bit mode 11
    // must each fail.
    EXPECT_ASSERTION_IN(copy.SetFromAccessor8(image.Map().GetPlane8(), 1), "XPSPixelMap.cpp");
    XByteBox twoPlanes = image.Map().GetPlane8();
    twoPlanes.high[2] = 2;
    EXPECT_ASSERTION_IN(copy.SetFromAccessor8(twoPlanes, 3), "XPSPixelMap.cpp");
    EXPECT_ASSERTION_IN(copy.SetFromAccessor8(image.Map().GetPlane8(), 11), "XPSPixelMap.cpp");
}

// Without a mode the map keeps its own, with the same checks.
TEST(PixelsMap, SetFromAccessorInTheMapsOwnMode)
{
    TestImage image(XMathRect{-2, 1, 4, 6}, 11);
    XWordBox inner = image.Map().GetPlane16();
    // The inner box is x 0..3 and y 1..2. The map made from it starts at the address of sample (0,
    // 1, 0) and keeps the parent's row stride.
    inner.low[0] = 0;
    inner.high[1] = 3;
    XPSPixelMap copy = image.Map();
    copy.SetFromAccessor16(inner);
    EXPECT_EQ(11, copy.imageMode);
    EXPECT_EQ((XMathRect{0, 1, 4, 3}), copy.GetRect());
    EXPECT_EQ(&image.Map().GetPlane16().At(0, 1, 0), copy.baseAddr);
    EXPECT_EQ(image.Map().rowBytes, copy.rowBytes);

    TestImage bytes(XMathRect{0, 0, 2, 2}, 3);
    XPSPixelMap grey = bytes.Map();
    grey.imageMode = 1;
    // A map relabelled as one-plane mode 1, and a 16-bit map, must each refuse a three-plane byte
    // box.
    EXPECT_ASSERTION_IN(grey.SetFromAccessor8(bytes.Map().GetPlane8()), "XPSPixelMap.cpp");
    EXPECT_ASSERTION_IN(copy.SetFromAccessor8(bytes.Map().GetPlane8()), "XPSPixelMap.cpp");
}

TEST(PixelsMap, ClipKeepsTheSamePixelsInsideTheIntersection)
{
    TestImage image(XMathRect{-3, 2, 7, 9}, 11);
    // The intersection of x -3..6, y 2..8 with x 0..19, y 0..4 is x 0..6, y 2..4.
    const XPSPixelMap clipped = image.Map().Clip(XMathRect{0, 0, 20, 5});
    EXPECT_EQ((XMathRect{0, 2, 7, 5}), clipped.GetRect());
    EXPECT_EQ(11, clipped.imageMode);
    ForEachSample(clipped, [&](int x, int y, int z) {
        EXPECT_EQ(&image.Map().GetPlane16().At(x, y, z), &clipped.GetPlane16().At(x, y, z));
    });

    const XPSPixelMap disjoint = image.Map().Clip(XMathRect{20, 20, 30, 30});
    // A disjoint clip gives an empty map that is not inverted.
    EXPECT_TRUE(disjoint.GetRect().IsEmpty());
    EXPECT_FALSE(disjoint.GetRect().IsInverted());
    EXPECT_EQ(11, disjoint.imageMode);

    // An inverted clip rectangle (right 4 < left 5) throws.
    EXPECT_THROW(image.Map().Clip(XMathRect{5, 5, 4, 6}), XAssertionFailedException);
}

TEST(PixelsMap, SubMapAtStepFourOfTenPixels)
{
    TestImage image(XMathRect{0, 0, 10, 10}, 1);
    // With step 4 in a 10-pixel map, indices 0, 1, 2 reach pixels 0, 4, 8, so the sub-map is 3 by
    // 3.
    const XPSPixelMap sub = image.Map().GetSubMapAt(4, 4);
    EXPECT_EQ((XMathRect{0, 0, 3, 3}), sub.GetRect());
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(&image.Map().GetPlane8().At(4 * i, 4 * j, 0), &sub.GetPlane8().At(i, j, 0));
}

struct SubMapRow
{
    XMathRect bounds;
    int sx, sy, ox, oy;
};

// Every index (i, j) of a wide window: inside the view exactly when the
// underlying pixel (ox + i sx, oy + j sy) is inside the map, and then the same memory.
TEST(PixelsMap, SubMapsMatchDirectIndexArithmetic)
{
    // For example, bounds x -7..5 and y -5..3 with steps 2, 3 and origin (-9, 5) give view x 1..7
    // and y -3..-1. The 5, 5, 5, 9 row has zero width, so its view must be empty.
    const SubMapRow rows[] = {
        {{0, 0, 10, 10}, 3, 2, 0, 0},      {{-7, -5, 6, 4}, 3, 2, 0, 0}, {{-7, -5, 6, 4}, 2, 3, -9, 5},
        {{-20, -20, -3, -1}, 4, 5, 1, -2}, {{5, 5, 5, 9}, 2, 2, 1, 1},   {{-1, -1, 1, 1}, 1, 1, -4, 3},
        {{3, -8, 13, -2}, 5, 1, 2, -11},
    };
    for (const SubMapRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.sx << "," << row.sy << " at " << row.ox << "," << row.oy);
        for (int mode : {3, 11})
        {
            TestImage image(row.bounds, mode);
            const XPSPixelMap sub = image.Map().GetSubMap(row.sx, row.sy, row.ox, row.oy);
            const XMathRect view = sub.GetRect();
            // Indices from -40 to 39 reach well past every map here, so the edges of each view are
            // tested on both sides.
            for (int j = -40; j < 40; ++j)
                for (int i = -40; i < 40; ++i)
                {
                    const int x = row.ox + i * row.sx;
                    const int y = row.oy + j * row.sy;
                    const bool underlyingInside =
                        x >= row.bounds.x0 && x < row.bounds.x1 && y >= row.bounds.y0 && y < row.bounds.y1;
                    const bool viewInside = i >= view.x0 && i < view.x1 && j >= view.y0 && j < view.y1;
                    ASSERT_EQ(underlyingInside, viewInside) << i << "," << j;
                    if (!viewInside)
                        continue;
                    for (int z = 0; z < 3; ++z)
                        ASSERT_EQ(GetSample(image.Map(), x, y, z), GetSample(sub, i, j, z));
                }
        }
    }
}

TEST(PixelsMap, MirrorAboutFourOfFourToEight)
{
    TestImage image(XMathRect{4, 0, 8, 1}, 1);
    // Mirroring x about 4 sends pixel x to 8 − x, so pixels 4..7 land at 4..1, the bounds become
    // 1..4, and the new pixel 1 is the old pixel 7.
    const XPSPixelMap mirrored = image.Map().Mirror(XPSPixelMap::kMirrorX, 4, 0, 0);
    EXPECT_EQ(1, mirrored.bounds.left);
    EXPECT_EQ(5, mirrored.bounds.right);
    EXPECT_EQ(&image.Map().GetPlane8().At(7, 0, 0), &mirrored.GetPlane8().At(1, 0, 0));
}

struct MirrorRow
{
    int flags;
    int cx, cy, cz;
};

TEST(PixelsMap, MirroredMapsMatchDirectIndexArithmetic)
{
    const XMathRect bounds = {-6, 3, 5, 8};
    const MirrorRow rows[] = {{XPSPixelMap::kMirrorX, 2, 0, 0},
                              {XPSPixelMap::kMirrorY, 0, -4, 0},
                              {XPSPixelMap::kMirrorX | XPSPixelMap::kMirrorY, -6, 3, 0},
                              {XPSPixelMap::kMirrorPlanes, 0, 0, 1},
                              {XPSPixelMap::kMirrorX | XPSPixelMap::kMirrorY | XPSPixelMap::kMirrorPlanes, -1, 9, 1}};
    for (const MirrorRow& row : rows)
    {
        SCOPED_TRACE(row.flags);
        TestImage image(bounds, 11);
        const XPSPixelMap mirrored = image.Map().Mirror(row.flags, row.cx, row.cy, row.cz);
        const bool mx = row.flags & XPSPixelMap::kMirrorX;
        const bool my = row.flags & XPSPixelMap::kMirrorY;
        const bool mz = row.flags & XPSPixelMap::kMirrorPlanes;
        // The new bounds come from reflecting the old ones about c: the low edge is 2c − high + 1
        // and the high edge is 2c − low + 1, so the same number of pixels is kept.
        const XMathRect expected = {
            mx ? 2 * row.cx - bounds.x1 + 1 : bounds.x0, my ? 2 * row.cy - bounds.y1 + 1 : bounds.y0,
            mx ? 2 * row.cx - bounds.x0 + 1 : bounds.x1, my ? 2 * row.cy - bounds.y0 + 1 : bounds.y1};
        ASSERT_EQ(expected, mirrored.GetRect());
        const XWordBox view = mirrored.GetPlane16();
        for (int y = expected.y0; y < expected.y1; ++y)
            for (int x = expected.x0; x < expected.x1; ++x)
                for (int z = view.low[2]; z < view.high[2]; ++z)
                    ASSERT_EQ(GetSample(image.Map(), mx ? 2 * row.cx - x : x, my ? 2 * row.cy - y : y,
                                        mz ? 2 * row.cz - z : z),
                              view.At(x, y, z));
    }
}

TEST(PixelsMap, MoveOriginPutsThePointAtZero)
{
    TestImage image(XMathRect{-4, -2, 6, 5}, 3);
    for (const XMathRect& shift : {XMathRect{3, 2, 0, 0}, XMathRect{-4, -2, 0, 0}, XMathRect{-9, 7, 0, 0}})
    {
        const XPSPixelMap moved = image.Map().MoveOrigin(shift.x0, shift.y0);
        // The moved map's pixel (x, y) is the original's (x + dx, y + dy).
        EXPECT_EQ((XMathRect{-4 - shift.x0, -2 - shift.y0, 6 - shift.x0, 5 - shift.y0}), moved.GetRect());
        ForEachSample(moved, [&](int x, int y, int z) {
            ASSERT_EQ(GetSample(image.Map(), x + shift.x0, y + shift.y0, z), GetSample(moved, x, y, z));
        });
    }
}

TEST(PixelsMap, RasterByteSizeMultipliesAllExtents)
{
    // The size is width × height × planes × bytes per channel: 100·50·3·2 = 30000 and 100·50·3 =
    // 15000. A zero-width rectangle needs 0 bytes.
    EXPECT_EQ(30000u, RasterByteSize(XMathRect{0, 0, 100, 50}, 11));
    EXPECT_EQ(15000u, RasterByteSize(XMathRect{-50, 10, 50, 60}, 3));
    EXPECT_EQ(0u, RasterByteSize(XMathRect{7, 7, 7, 9}, 10));
}

TEST(PixelsBuffer, ConstructorsSizeTheMemoryForRectangleAndMode)
{
    const XPSPixelBuffer empty;
    EXPECT_TRUE(empty.GetRect().IsEmpty());
    EXPECT_EQ(1, empty.GetMode());
    // The empty buffer's memory size is read through a copy.
    EXPECT_EQ(0u, XPSPixelBuffer(empty).GetMemory().Size());

    XPSPixelBuffer sized(XMathRect{-2, 3, 8, 7}, 11);
    // 10·4 pixels × 3 planes × 2 bytes = 240. The 5 × 4 buffer needs 60 bytes, which is 5·4·3 as
    // for a three-plane 8-bit mode.
    EXPECT_EQ(240u, sized.GetMemory().Size());
    XPSPixelBuffer bySize(5, 4, 3);
    EXPECT_EQ((XMathRect{0, 0, 5, 4}), bySize.GetRect());
    EXPECT_EQ(60u, bySize.GetMemory().Size());
}

TEST(PixelsBuffer, CopiesOfAMapKeepItsPixelsOrConvertThem)
{
    TestImage image(XMathRect{-2, -1, 3, 2}, 3);
    XPSLockedPixelBuffer same(image.Map());
    EXPECT_EQ(image.Map().GetRect(), same.GetRect());
    ForEachSample(image.Map(), [&](int x, int y, int z) {
        ASSERT_EQ(GetSample(image.Map(), x, y, z), GetSample(same.GetPixelMap(), x, y, z));
    });

    XPSLockedPixelBuffer deeper(image.Map(), 11);
    EXPECT_EQ(11, deeper.GetMode());
    ForEachSample(image.Map(), [&](int x, int y, int z) {
        // The conversion to mode 11 truncates each sample times 32768/255 (computed in float, then
        // widened). For example, 255 becomes 32768.
        ASSERT_EQ(unsigned(GetSample(image.Map(), x, y, z) * double(32768.0f / 255.0f)),
                  GetSample(deeper.GetPixelMap(), x, y, z));
    });
}

TEST(PixelsBuffer, CopiesShareTheMemory)
{
    XPSPixelBuffer original(XMathRect{0, 0, 2, 2}, 1);
    XPSPixelBuffer copy(original);
    XPSPixelBuffer assigned;
    assigned = original;
    XPSLockedPixelBuffer sharing(original);
    // A sample written through the original must show up through the copy, the assigned buffer and
    // the locked buffer, because all four share one memory block.
    SetSample(XPSPixelBufferLock(original).GetPixelMap(original.GetRect()), 1, 1, 0, 77);
    EXPECT_EQ(77u, GetSample(XPSPixelBufferLock(copy).GetPixelMap(copy.GetRect()), 1, 1, 0));
    EXPECT_EQ(77u, GetSample(XPSPixelBufferLock(assigned).GetPixelMap(assigned.GetRect()), 1, 1, 0));
    EXPECT_EQ(77u, GetSample(sharing.GetPixelMap(), 1, 1, 0));
    EXPECT_EQ(original.GetRect(), assigned.GetRect());
}

TEST(PixelsBuffer, LockRefusesAMapLargerThanTheMemory)
{
    XPSPixelBuffer buffer(XMathRect{0, 0, 4, 4}, 3);
    XPSPixelBufferLock lock(buffer);
    // The buffer holds 4·4·3 = 48 bytes. A 2 × 8 map also needs 48 bytes wherever it is placed,
    // but a 4 × 5 map needs 60, which is too many.
    EXPECT_EQ(12, lock.GetPixelMap(XMathRect{0, 0, 4, 4}).rowBytes);
    EXPECT_EQ(6, lock.GetPixelMap(XMathRect{10, 10, 12, 18}).rowBytes);
    EXPECT_ASSERTION_IN(lock.GetPixelMap(XMathRect{0, 0, 4, 5}), "XPSPixelBufferLock.cpp");
}
} // namespace
