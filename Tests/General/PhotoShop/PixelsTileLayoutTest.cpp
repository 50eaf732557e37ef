/*
 * Checks tile arithmetic: exact integer division for every sign, the tile index range an
 * XPSTileLayout gives for a rectangle, the phase sub-maps ForEachTile yields, the bands
 * ForEachBandOutside yields around an inner rectangle, and ScaleRectToLevel. Most results are
 * checked by brute force over a wide window of indices or pixels. A range, band set or level
 * rectangle passes only if the tiles or pixels it claims are exactly those meeting the stated
 * condition.
 */
#include <cmath>
#include <vector>

#include "LocatedFailure.h"
#include "PixelsTestSupport.h"
#include "XIntegerDivision.h"
#include "XPSForEachBandOutside.h"
#include "XPSForEachTile.h"
#include "XPSLevel.h"
#include "XPSTileLayout.h"

namespace
{
TEST(PixelsTiles, FloorAndCeilDivisionAreExactForEverySign)
{
    // Numerators cross zero, where truncating division differs: -7 / 2 must floor to -4 and ceil
    // to -3.
    for (int n = -50; n <= 50; ++n)
        for (int d : {-7, -4, -1, 1, 2, 3, 8, 256})
        {
            EXPECT_EQ(int(std::floor(double(n) / d)), FloorDivide(n, d)) << n << "/" << d;
            EXPECT_EQ(int(std::ceil(double(n) / d)), CeilDivide(n, d)) << n << "/" << d;
        }
}

TEST(PixelsTiles, FilterRectangleOf1000By600InStepsOf256)
{
    const XPSTileLayout layout = {0, 0, 256, 256, 256, 256};
    // 1000 needs four steps of 256 (to 1024) and 600 needs three (to 768), so indices 0 to 3 by 0
    // to 2; GetTile(3, 2) is the last of them.
    EXPECT_EQ((XMathRect{0, 0, 4, 3}), layout.ComputeTileRange(XMathRect{0, 0, 1000, 600}));
    EXPECT_EQ((XMathRect{768, 512, 1024, 768}), layout.GetTile(3, 2));
    // An empty rectangle meets no tile and gets the empty range {0, 0, 0, 0}.
    EXPECT_EQ((XMathRect{0, 0, 0, 0}), layout.ComputeTileRange(XMathRect{0, 0, 0, 0}));
}

bool Meets(const XMathRect& a, const XMathRect& b)
{
    // Relies on IntersectRect giving an empty, never inverted, rectangle for disjoint operands.
    return !IntersectRect(a, b).IsEmpty();
}

// The index range equals the set of tiles that share at least one pixel with
// the rectangle, found by trying every index of a wide window.
TEST(PixelsTiles, TileRangesMatchBruteForceEnumeration)
{
    const XPSTileLayout layouts[] = {{0, 0, 256, 256, 256, 256},
                                     {37, -20, 293, 80, 256, 100},
                                     {-16, -16, 80, 80, 64, 64},
                                     {5, 5, 6, 6, 1, 1},
                                     {-300, 7, -50, 30, 250, 23}};
    // The set has empty rectangles, rectangles far in the negative range and rectangles straddling
    // tile edges.
    const XMathRect rectangles[] = {{0, 0, 1000, 600},    {-500, -333, 17, 40},    {-1, -1, 0, 0},
                                    {100, 100, 100, 100}, {100, 90, 130, 90},      {-999, -5, -998, 700},
                                    {255, 255, 257, 257}, {-700, -700, -300, -250}};
    for (const XPSTileLayout& layout : layouts)
        for (const XMathRect& r : rectangles)
        {
            SCOPED_TRACE(testing::Message() << "layout step " << layout.stepX << ", rect " << r.x0 << "," << r.y0 << ","
                                            << r.x1 << "," << r.y1);
            const XMathRect range = layout.ComputeTileRange(r);
            ASSERT_FALSE(range.IsInverted());
            // Every index pair from -120 to 119 is checked: it must lie in the range exactly when
            // its tile shares a pixel with r.
            for (int j = -120; j < 120; ++j)
                for (int i = -120; i < 120; ++i)
                {
                    const bool inRange = i >= range.x0 && i < range.x1 && j >= range.y0 && j < range.y1;
                    ASSERT_EQ(Meets(layout.GetTile(i, j), r), inRange) << "tile " << i << "," << j;
                }
        }
    // A zero where the other layouts hold 256, 64, 1 or 250 must fail in the named file.
    const XPSTileLayout flat = {0, 0, 10, 10, 0, 10};
    EXPECT_ASSERTION_IN(flat.ComputeTileRange(XMathRect{0, 0, 5, 5}), "XPSTileLayout.cpp");
}

// The phases come i fastest, and together they hold every pixel exactly once,
// pixel (u, v) of phase (i, j) being pixel (u fx + i, v fy + j).
TEST(PixelsTiles, ForEachTileVisitsEveryPhase)
{
    // The image is 13 × 11 pixels, so visits counts pixel (x, y) at (x + 7) + 13(y + 3).
    TestImage image(XMathRect{-7, -3, 6, 8}, 10);
    for (const XMathRect& factors : {XMathRect{3, 2, 0, 0}, XMathRect{1, 1, 0, 0}, XMathRect{4, 5, 0, 0}})
    {
        const int fx = factors.x0, fy = factors.y0;
        std::vector<int> visits(13 * 11, 0);
        int phase = 0;
        ForEachTile(fx, fy, image.Map(), [&](const XPSPixelMap& tile) {
            // Deriving i and j from the call count relies on ForEachTile giving phases with i
            // fastest.
            const int i = phase % fx, j = phase / fx;
            ++phase;
            ForEachSample(tile, [&](int u, int v, int z) {
                // Negative coordinates floor onto the grid: with fx = 3, x = -7 is u = -3 of phase
                // i = 2.
                const int x = u * fx + i, y = v * fy + j;
                // Equal addresses show each phase is a view into the image's own samples, not a
                // copy.
                ASSERT_EQ(&image.Map().GetPlane16().At(x, y, z), &tile.GetPlane16().At(u, v, z));
                ++visits[(x + 7) + 13 * (y + 3)];
            });
        });
        EXPECT_EQ(fx * fy, phase);
        for (int count : visits)
            ASSERT_EQ(1, count);
    }
}

// Records the rectangles the operation sees.
std::vector<XMathRect> BandsOutside(const XMathRect& mapRect, const XMathRect& inner)
{
    TestImage image(mapRect, 1);
    std::vector<XMathRect> bands;
    ForEachBandOutside([&](const XPSPixelMap& band) { bands.push_back(band.GetRect()); }, image.Map(), inner);
    return bands;
}

TEST(PixelsTiles, BandsOutsideADisjointOrCoveringInnerRectangle)
{
    const XMathRect map = {-10, -5, 20, 15};
    // An inner rectangle disjoint from the map, or an empty one, gives a single band: the whole
    // map.
    const std::vector<XMathRect> whole = BandsOutside(map, XMathRect{30, 0, 40, 10});
    ASSERT_EQ(1u, whole.size());
    EXPECT_EQ(map, whole[0]);
    EXPECT_EQ(1u, BandsOutside(map, XMathRect{0, 0, 0, 10}).size());

    // An inner rectangle covering the map still gives four bands, all empty.
    const std::vector<XMathRect> covered = BandsOutside(map, XMathRect{-100, -100, 100, 100});
    ASSERT_EQ(4u, covered.size());
    for (const XMathRect& band : covered)
        EXPECT_TRUE(band.IsEmpty());
}

// Every pixel of the map outside the inner rectangle lies in exactly one band,
// and no pixel inside it in any; bands come above, below, left, right.
TEST(PixelsTiles, BandsCoverExactlyThePixelsOutside)
{
    const struct
    {
        XMathRect map;
        XMathRect inner;
    } rows[] = {{{-10, -5, 20, 15}, {0, 0, 5, 5}},          {{-10, -5, 20, 15}, {-20, -3, 3, 30}},
                {{-10, -5, 20, 15}, {-10, -5, 20, 14}},     {{-10, -5, 20, 15}, {19, 14, 25, 25}},
                {{-10, -5, 20, 15}, {-3, -20, 4, 0}},       {{0, 0, 1000, 600}, {256, 256, 768, 512}},
                {{-128, -128, 384, 256}, {0, 0, 1000, 600}}};
    for (const auto& row : rows)
    {
        const XMathRect& map = row.map;
        const std::vector<XMathRect> bands = BandsOutside(map, row.inner);
        // Four bands come whenever inner meets the map, even when inner reaches a map edge and
        // some bands are empty.
        ASSERT_EQ(4u, bands.size());
        const XMathRect c = IntersectRect(map, row.inner);
        // Bands 0 to 3 border the clipped inner rectangle c from above, below, left and right.
        EXPECT_EQ(c.y0, bands[0].y1);
        EXPECT_EQ(c.y1, bands[1].y0);
        EXPECT_EQ(c.x0, bands[2].x1);
        EXPECT_EQ(c.x1, bands[3].x0);
        for (int y = map.y0; y < map.y1; ++y)
            for (int x = map.x0; x < map.x1; ++x)
            {
                int count = 0;
                for (const XMathRect& band : bands)
                    count += x >= band.x0 && x < band.x1 && y >= band.y0 && y < band.y1;
                const bool outside = !(x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1);
                ASSERT_EQ(outside ? 1 : 0, count) << x << "," << y;
            }
    }
}

TEST(PixelsTiles, RectanglesAtLevels)
{
    const struct
    {
        XMathRect r;
        int level;
        XMathRect expected;
    } rows[] = {{{0, 0, 1000, 600}, -2, {0, 0, 250, 150}}, {{0, 0, 1000, 600}, -3, {0, 0, 125, 75}},
                {{0, 0, 1001, 601}, -1, {0, 0, 500, 300}}, {{0, 0, 1000, 600}, 0, {0, 0, 1000, 600}},
                {{-3, 5, 7, 9}, 1, {-6, 10, 14, 18}},      {{-5, -5, 5, 5}, -1, {-2, -2, 2, 2}},
                {{1, 1, 3, 2}, -2, {1, 1, 1, 1}},          {{-9, -1, -8, 0}, -3, {-1, 0, -1, 0}}};
    // Negative levels divide by 2^-level, lower edges rounded up and upper edges down: {-5, -5, 5,
    // 5} at -1 gives ceil(-2.5) = -2 and floor(2.5) = 2. When nothing fits, the result collapses
    // at the rounded-up origin, so {1, 1, 3, 2} at -2 gives {1, 1, 1, 1}. A positive level
    // doubles.
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, ScaleRectToLevel(row.r, row.level)) << row.level;
    // Level -31 must fail in the named file.
    EXPECT_ASSERTION_IN(ScaleRectToLevel(XMathRect{0, 0, 1, 1}, -31), "XPSLevel.cpp");
}

// At a reduced level exactly the pixels whose full-resolution area lies wholly
// inside the rectangle remain.
TEST(PixelsTiles, ReducedLevelsKeepThePixelsWhollyInside)
{
    const XMathRect rectangles[] = {{-17, -9, 23, 40}, {3, 3, 5, 5}, {-64, -64, -1, 64}, {0, 0, 7, 7}};
    for (const XMathRect& r : rectangles)
        for (int level = -1; level >= -4; --level)
        {
            // At this level reduced pixel u covers full-resolution pixels u·d to (u + 1)·d − 1.
            const int d = 1 << -level;
            const XMathRect scaled = ScaleRectToLevel(r, level);
            for (int v = -80; v < 80; ++v)
                for (int u = -80; u < 80; ++u)
                {
                    const bool wholly = u * d >= r.x0 && (u + 1) * d <= r.x1 && v * d >= r.y0 && (v + 1) * d <= r.y1;
                    const bool kept = u >= scaled.x0 && u < scaled.x1 && v >= scaled.y0 && v < scaled.y1;
                    ASSERT_EQ(wholly, kept) << u << "," << v << " level " << level;
                }
        }
}
} // namespace
