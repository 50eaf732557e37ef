// The tiled run of a filter through its entry point: the test filter inverts 256-pixel
// tiles anchored at the filter rectangle's corner, and the stand-in host serves it as a
// photo editor does.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "HostCodes.h"
#include "TestFilterFixture.h"

namespace
{
// One sample layout of the test document: plane count and bytes per sample.
struct DocumentKind
{
    int planes;
    int bytesPerSample;
};
// Every combination of 1 or 3 planes with 1 or 2 bytes per sample.
const DocumentKind kDocumentKinds[] = {{1, 1}, {3, 1}, {1, 2}, {3, 2}};

// The value an inverted sample is subtracted from, chosen by the sample depth.
int Maximum(const HostDocument& document)
{
    return document.BytesPerSample() == 1 ? 255 : 32768;
}

uint16_t Pattern(int x, int y, int plane)
{
    // Taken modulo 256 so the same pattern fits both depths; for example x 2, y 1, plane 1 gives 6
    // + 5 + 70 = 81.
    return uint16_t((x * 3 + y * 5 + plane * 70) % 256);
}

HostDocument MakePatternDocument(int width, int height, const DocumentKind& kind)
{
    HostDocument document(width, height, kind.planes, kind.bytesPerSample);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int plane = 0; plane < kind.planes; ++plane)
                document.SetSample(x, y, plane, Pattern(x, y, plane));
    return document;
}

struct Box
{
    int x0, y0, x1, y1;
    // Half-open: x1 and y1 lie outside the box.
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Every sample of `region` (by default the whole image) for which `inverted` answers true is
// inverted, every other one as it was.
template <class Inverted>
void ExpectInvertedWhere(const HostDocument& result, Inverted inverted, Box region = {0, 0, 32767, 32767})
{
    // The region is clipped to the image, so the default box covers any image these tests build.
    for (int y = region.y0; y < std::min(region.y1, result.Height()); ++y)
        for (int x = region.x0; x < std::min(region.x1, result.Width()); ++x)
            for (int plane = 0; plane < result.Planes(); ++plane)
            {
                const int original = Pattern(x, y, plane);
                // For example, an 8-bit original of 81 must come back as 255 - 81 = 174 where
                // inverted.
                const int expected = inverted(x, y) ? Maximum(result) - original : original;
                ASSERT_EQ(expected, result.Sample(x, y, plane)) << x << ", " << y << ", plane " << plane;
            }
}

// The output rectangles the filter asked for, in order, each once.
std::vector<Box> OutputRequests(const FilterHost& host)
{
    // Only consecutive repeats collapse; a rectangle asked for again after a different one is
    // listed twice.
    std::vector<Box> tiles;
    for (const HostRequest& request : host.Exchange().Requests())
    {
        const Box out = {request.outRect.left, request.outRect.top, request.outRect.right, request.outRect.bottom};
        // Empty rectangles carry no output and are skipped.
        const bool empty = out.x1 <= out.x0 || out.y1 <= out.y0;
        const bool repeated = !tiles.empty() && tiles.back().x0 == out.x0 && tiles.back().y0 == out.y0 &&
                              tiles.back().x1 == out.x1 && tiles.back().y1 == out.y1;
        if (!empty && !repeated)
            tiles.push_back(out);
    }
    return tiles;
}

class TiledRunThroughHost : public TestFilterFixture
{
};
}

// A 1000 x 600 image in 256-pixel tiles gives 4 columns and 3 rows, 12 tiles in all.
TEST_F(TiledRunThroughHost, TilesGoRowByRowWithProgressInThousandthsForEveryMode)
{
    for (const DocumentKind& kind : kDocumentKinds)
    {
        SCOPED_TRACE(testing::Message() << kind.planes << " planes of " << kind.bytesPerSample << " bytes");
        HostDocument image = MakePatternDocument(1000, 600, kind);
        FilterHost host(plugin, image);
        ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions()));

        const std::vector<Box> tiles = OutputRequests(host);
        ASSERT_EQ(12u, tiles.size());
        for (int k = 0; k < 12; ++k)
        {
            // Tile k sits in column k % 4 and row k / 4; for example tile 5 starts at 256, 256.
            EXPECT_EQ((k % 4) * 256, tiles[k].x0) << "tile " << k;
            EXPECT_EQ((k / 4) * 256, tiles[k].y0) << "tile " << k;
        }
        std::vector<std::pair<int32_t, int32_t>> expected;
        for (int k = 1; k <= 12; ++k)
            expected.emplace_back(k * 1000 / 12, 1000);
        EXPECT_EQ(expected, host.Progress());
        ExpectInvertedWhere(image, [](int, int) { return true; });
    }
}

TEST_F(TiledRunThroughHost, AnAbortAtTheThirdTileLeavesThreeTilesWrittenAndSaysNothing)
{
    HostDocument image = MakePatternDocument(1000, 600, {3, 1});
    FilterHost host(plugin, image);
    HostRunOptions options;
    // The host stops the run at the third tile.
    options.abortAfter = 3;
    EXPECT_EQ(kPSReportedFailure, host.Run(options));
    // No captured window means the filter showed no message of its own for the abort.
    EXPECT_TRUE(host.CapturedWindows().empty());
    EXPECT_EQ(3u, host.Progress().size());
    // The host kept what the filter handed back before it stopped (the rest of its working copy
    // is the host's poison), and the document stays as it was.
    ExpectInvertedWhere(
        host.Output(), [](int, int) { return true; }, Box{0, 0, 3 * 256, 256});
    // The failed run leaves the document's own samples untouched.
    ExpectInvertedWhere(image, [](int, int) { return false; });
}

TEST_F(TiledRunThroughHost, TheResultStaysInsideTheFilterRectangleAndTheSelection)
{
    for (const DocumentKind& kind : kDocumentKinds)
    {
        SCOPED_TRACE(testing::Message() << kind.planes << " planes of " << kind.bytesPerSample << " bytes");
        HostDocument image = MakePatternDocument(300, 200, kind);
        std::vector<uint8_t> selection(300 * 200, 0);
        // The selection is fully selected (255) inside this box and unselected elsewhere.
        const Box selected = {40, 30, 260, 150};
        for (int y = selected.y0; y < selected.y1; ++y)
            for (int x = selected.x0; x < selected.x1; ++x)
                selection[y * 300 + x] = 255;
        image.SetSelection(selection);
        FilterHost host(plugin, image);
        HostRunOptions options;
        options.hasFilterRect = true;
        // Only the overlap with the selection, x 40 to 200 and y 30 to 150, may change.
        const Box filterRect = {20, 10, 200, 190};
        options.filterRect =
            PSRect{int16_t(filterRect.y0), int16_t(filterRect.x0), int16_t(filterRect.y1), int16_t(filterRect.x1)};
        ASSERT_EQ(kPSNoErr, host.Run(options));
        // Samples outside either the filter rectangle or the selection must keep their pattern
        // values.
        ExpectInvertedWhere(image, [&](int x, int y) { return filterRect.Contains(x, y) && selected.Contains(x, y); });
    }
}
