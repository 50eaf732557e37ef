/*
 * Runs tiled filters, progress bars and previews against the in-process host fixture, then checks
 * the pixels, the progress reports and the abort checks the host sees. The test algorithm inverts
 * each tile it is handed. It reads the input at the tile's level through an image lock and records
 * each tile's rectangle and level, so the tests can compare the run's tiling with the filter
 * rectangle. Each test constructs the fixture and calls Begin before running anything. The tests
 * that read the destination call TakeOutput first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CreateDataHolder.h"
#include "LocksTestSupport.h"
#include "XAssertionFailedException.h"
#include "XDataHolder.h"
#include "XPSAlgorithm.h"
#include "XPSException.h"
#include "XPSInputImageLock.h"
#include "XPSLevel.h"
#include "XPSLockedPixelBuffer.h"
#include "XPSPixelMapFunctions.h"
#include "XPSProgressBar.h"
#include "XPSTileLayout.h"
#include "XSelfDescriber.h"

namespace
{
// Parameters with nothing to describe: each clone is a fresh instance, and recreating from a
// description ignores the description.
class XNoParameters : public XSelfDescriber
{
public:
    boost::shared_ptr<XDataHolder> Describe() const override { return CreateDataHolder(); }
    boost::shared_ptr<XSelfDescriber> Clone() const override
    {
        return boost::shared_ptr<XSelfDescriber>(new XNoParameters);
    }
    boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder&) const override { return Clone(); }
};

int MaximumSample(int mode)
{
    // 255 for one byte per channel and 32768 for any other depth; inversion subtracts from it, so
    // a 16-bit sample of 10 becomes 32758.
    return XPSPixelMap::GetBytesPerChannel(mode) == 1 ? 255 : 32768;
}

// Fills every tile it is given with the inverted input at the tile's level, and records the tiles.
class XInvertingAlgorithm : public XPSAlgorithm
{
public:
    explicit XInvertingAlgorithm(int step) : step(step) {}

    boost::shared_ptr<XSelfDescriber> CreateParameters(XPersistantDataReader*) override
    {
        return boost::shared_ptr<XSelfDescriber>(new XNoParameters);
    }

    // Records the rectangle and level first, then copies the input at that rectangle and level
    // into the map and inverts every sample in place.
    void ProcessTile(XPSPixelMap& map, int level, XSelfDescriber&, bool) override
    {
        tiles.push_back(map.GetRect());
        levels.push_back(level);
        const XPSInputImageLock input(map.GetRect(), level);
        ConvertPixelMap(input.GetPixelMap(), map);
        const int maximum = MaximumSample(map.imageMode);
        if (XPSPixelMap::GetBytesPerChannel(map.imageMode) == 1)
            Invert(map.GetPlane8(), maximum);
        else
            Invert(map.GetPlane16(), maximum);
    }

    XPSTileLayout GetTileSize(const XMathRect& filterRect, XSelfDescriber&) override
    {
        // The first tile is step x step at the filter rectangle's corner, and later tiles advance
        // by step both ways; with step 256 over 1000 x 600 the run hands out 4 columns and 3 rows,
        // the last ones clipped to 1000 and 600.
        return XPSTileLayout{filterRect.x0, filterRect.y0, filterRect.x0 + step, filterRect.y0 + step, step, step};
    }

    std::vector<XMathRect> tiles;
    std::vector<int> levels;

private:
    template <class T>
    static void Invert(const XRasterAccessor<3, T>& view, int maximum)
    {
        // Walks the accessor's own bounds with planes outermost, so it covers exactly the tile and
        // every plane whatever the rectangle's origin.
        for (int z = view.low[2]; z < view.high[2]; ++z)
            for (int y = view.low[1]; y < view.high[1]; ++y)
                for (int x = view.low[0]; x < view.high[0]; ++x)
                    view.At(x, y, z) = T(maximum - view.At(x, y, z));
    }

    int step;
};

bool Inside(const XMathRect& r, int x, int y)
{
    return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
}

// Every sample inside `filtered` is inverted, every other one untouched.
void ExpectInvertedOnlyInside(const XHostCallFixture& host, const std::vector<XMathRect>& filtered)
{
    // Source() has no const overload, hence the cast; only reads follow.
    const HostDocument& source = const_cast<XHostCallFixture&>(host).Source();
    const HostDocument& result = host.Destination();
    const int maximum = MaximumSample(source.ImageMode());
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x)
        {
            bool inside = false;
            // A pixel counts as filtered if any rectangle holds it, so the tile lists of a run can
            // be passed as they are.
            for (const XMathRect& r : filtered)
                inside = inside || Inside(r, x, y);
            for (int z = 0; z < source.Planes(); ++z)
            {
                const int expected = inside ? maximum - source.Sample(x, y, z) : source.Sample(x, y, z);
                // ASSERT ends this helper at the first wrong sample, so a bad tile reports once
                // and not per pixel; the calling test carries on.
                ASSERT_EQ(result.Sample(x, y, z), expected) << x << ", " << y << ", plane " << z;
            }
        }
}

struct XDocumentKind
{
    int planes;
    int bytesPerSample;
};
// One and three planes at one and two bytes per sample, covering both branches of MaximumSample
// and Invert.
const XDocumentKind kDocumentKinds[] = {{1, 1}, {3, 1}, {1, 2}, {3, 2}};
}

// k % 4 is the column and k / 4 the row, so tile 5 spans x 256 to 512 and y 256 to 512. Progress
// comes once per tile as k x 1000 / 12 in integer division: 83 after the first tile and 1000 after
// the last. Aborts are checked once per tile.
TEST(TiledRun, ProcessesTilesRowByRowWithProgressInThousandths)
{
    XHostCallFixture host(1000, 600, 1, 1);
    host.Begin();
    XInvertingAlgorithm algorithm(256);
    XNoParameters parameters;
    algorithm.Run(parameters);
    host.TakeOutput();

    ASSERT_EQ(algorithm.tiles.size(), 12u);
    for (int k = 0; k < 12; ++k)
    {
        const XMathRect& tile = algorithm.tiles[k];
        EXPECT_EQ(tile.x0, (k % 4) * 256);
        EXPECT_EQ(tile.y0, (k / 4) * 256);
        EXPECT_EQ(tile.x1, std::min(1000, (k % 4 + 1) * 256));
        EXPECT_EQ(tile.y1, std::min(600, (k / 4 + 1) * 256));
        EXPECT_EQ(algorithm.levels[k], 0);
    }
    std::vector<int> expectedProgress;
    for (int k = 1; k <= 12; ++k)
        expectedProgress.push_back(k * 1000 / 12);
    EXPECT_EQ(host.ProgressReports(), expectedProgress);
    EXPECT_EQ(host.AbortChecks(), 12);
    ExpectInvertedOnlyInside(host, {{0, 0, 1000, 600}});
}

TEST(TiledRun, WritesEveryModeOnlyInsideTheFilterRectangle)
{
    for (const XDocumentKind& kind : kDocumentKinds)
    {
        SCOPED_TRACE(testing::Message() << kind.planes << " planes, " << kind.bytesPerSample << " bytes");
        XHostCallFixture host(130, 90, kind.planes, kind.bytesPerSample);
        const XMathRect filterRect = {17, 9, 111, 80};
        host.Begin(filterRect);
        XInvertingAlgorithm algorithm(40);
        XNoParameters parameters;
        algorithm.Run(parameters);
        host.TakeOutput();
        EXPECT_EQ(algorithm.tiles.size(), 6u); // columns from 17, 57, 97; rows from 9, 49
        ExpectInvertedOnlyInside(host, {filterRect});
    }
}

TEST(TiledRun, AnEmptyFilterRectangleProcessesNothingAndReportsNothing)
{
    XHostCallFixture host(100, 100, 1, 1);
    // Zero width (x0 = x1 = 50) yields no tile, so neither ProcessTile nor any progress call
    // happens.
    host.Begin({50, 50, 50, 80});
    XInvertingAlgorithm algorithm(32);
    XNoParameters parameters;
    algorithm.Run(parameters);
    EXPECT_TRUE(algorithm.tiles.empty());
    EXPECT_TRUE(host.ProgressReports().empty());
}

TEST(TiledRun, AnAbortAtTheThirdTileLeavesExactlyThreeTilesWritten)
{
    XHostCallFixture host(1000, 600, 3, 1);
    host.Begin();
    // The third abort check answers yes; since three tiles end up recorded, each check follows its
    // tile, and no fourth tile starts.
    host.AbortAtCheck(3);
    XInvertingAlgorithm algorithm(256);
    XNoParameters parameters;
    try
    {
        algorithm.Run(parameters);
        FAIL() << "the cancel did not end the run";
    }
    catch (const XPSException& cancel)
    {
        EXPECT_EQ(cancel.GetKind(), XPSException::kUserAborted);
        // The cancel arrives as a user abort that carries no source location.
        EXPECT_FALSE(cancel.HasSourceLocation());
    }
    // Output is taken after the abort as well, so the three finished tiles show inverted and
    // everything else still equals the source.
    host.TakeOutput();
    ASSERT_EQ(algorithm.tiles.size(), 3u);
    ExpectInvertedOnlyInside(host, {algorithm.tiles[0], algorithm.tiles[1], algorithm.tiles[2]});
}

// The inner bar splits the outer bar's second quarter, 250 to 500, into halves, so its steps
// report 375 and 500.
TEST(ProgressBar, ABarInsideAnotherReportsWithinTheOuterCurrentStep)
{
    XHostCallFixture host(10, 10, 1, 1);
    host.Begin();
    XPSProgressBar outer(4, false);
    outer.Step();
    {
        XPSProgressBar inner(2, false);
        inner.Step();
        inner.Step();
    }
    EXPECT_EQ(host.ProgressReports(), (std::vector<int>{250, 375, 500}));
}

// Check 1 would answer yes, yet no bar under a quiet outermost bar reports progress or asks about
// aborts, so the count stays 0.
TEST(ProgressBar, AQuietOutermostBarSilencesEveryBarUnderIt)
{
    XHostCallFixture host(10, 10, 1, 1);
    host.Begin();
    host.AbortAtCheck(1);
    XPSProgressBar outer(3, true);
    outer.Step();
    {
        XPSProgressBar inner(2, false);
        inner.Step();
        {
            XPSProgressBar innermost(5, false);
            innermost.Step();
        }
    }
    EXPECT_TRUE(host.ProgressReports().empty());
    EXPECT_EQ(host.AbortChecks(), 0);
}

// Once the quiet bar has ended, a two-step bar reports 500 after its first step.
TEST(ProgressBar, AfterTheOutermostBarEndsANewBarIsOutermostAgain)
{
    XHostCallFixture host(10, 10, 1, 1);
    host.Begin();
    {
        XPSProgressBar quiet(2, true);
        quiet.Step();
    }
    XPSProgressBar loud(2, false);
    loud.Step();
    EXPECT_EQ(host.ProgressReports(), (std::vector<int>{500}));
}

namespace
{
struct XPreviewCase
{
    int level;
    bool withSelection;
};

// A preview of the whole image at a level, through ProcessPreview: pixels whose mask
// byte is 0 and pixels outside the filter rectangle show the unfiltered image.
void CheckPreview(const XDocumentKind& kind, const XPreviewCase& preview)
{
    const int block = 8; // every reduced level down to -3 averages whole blocks
    XHostCallFixture host(64, 48, kind.planes, kind.bytesPerSample);
    host.FillInBlocks(block);
    // Selects the right half, x 32 to 63; 32 is a multiple of 8, so at every level down to -3 each
    // reduced pixel lies wholly in or out of it.
    std::vector<uint8_t> selection(64 * 48, 0);
    for (int y = 0; y < 48; ++y)
        for (int x = 32; x < 64; ++x)
            selection[y * 64 + x] = 255;
    if (preview.withSelection)
        host.Source().SetSelection(selection);
    const XMathRect filterRect = {8, 8, 56, 40};
    host.Begin(filterRect);

    const XMathRect image = ScaleRectToLevel({0, 0, 64, 48}, preview.level);
    const int mode = host.Source().ImageMode();
    XPSLockedPixelBuffer buffer(image, mode);
    XPSPixelMap map = buffer.GetPixelMap();
    const int maximum = MaximumSample(mode);
    // Zeroed first, so a pixel the preview leaves unwritten fails wherever its expected value is
    // not 0.
    for (int y = image.y0; y < image.y1; ++y)
        for (int x = image.x0; x < image.x1; ++x)
            for (int z = 0; z < kind.planes; ++z)
                if (kind.bytesPerSample == 1)
                    map.GetPlane8().At(x, y, z) = 0;
                else
                    map.GetPlane16().At(x, y, z) = 0;

    XInvertingAlgorithm algorithm(1000);
    XNoParameters parameters;
    algorithm.ProcessPreview(map, preview.level, parameters, true);

    // Level -3 gives scale 8, so the 8 x 6 preview pixel (2, 1) stands for source pixel (16, 8),
    // whose block value is SampleValue(2, 1, z).
    const int scale = 1 << -preview.level;
    const XMathRect filteredAtLevel = ScaleRectToLevel(filterRect, preview.level);
    for (int y = image.y0; y < image.y1; ++y)
        for (int x = image.x0; x < image.x1; ++x)
        {
            // The mask is read at the reduced pixel's top-left source pixel; without a selection
            // every pixel counts as selected.
            const bool selected = !preview.withSelection || selection[(y * scale) * 64 + x * scale] != 0;
            const bool filtered = selected && Inside(filteredAtLevel, x, y);
            for (int z = 0; z < kind.planes; ++z)
            {
                const int unfiltered = XHostCallFixture::SampleValue(x * scale / block, y * scale / block, z);
                const int expected = filtered ? maximum - unfiltered : unfiltered;
                const int actual =
                    kind.bytesPerSample == 1 ? map.GetPlane8().At(x, y, z) : map.GetPlane16().At(x, y, z);
                ASSERT_EQ(actual, expected) << "pixel " << x << ", " << y << ", plane " << z;
            }
        }
}
}

TEST(Preview, ShowsTheUnfilteredImageOutsideTheFilterRectangleAndTheSelection)
{
    const XPreviewCase cases[] = {{0, false}, {-1, false}, {-2, false}, {-3, false},
                                  {0, true},  {-1, true},  {-2, true},  {-3, true}};
    for (const XDocumentKind& kind : kDocumentKinds)
        for (const XPreviewCase& preview : cases)
        {
            SCOPED_TRACE(testing::Message() << kind.planes << " planes, " << kind.bytesPerSample << " bytes, level "
                                            << preview.level << (preview.withSelection ? ", selection" : ""));
            CheckPreview(kind, preview);
        }
}

TEST(Preview, APositiveLevelFailsAnAssertion)
{
    XHostCallFixture host(16, 16, 1, 1);
    host.Begin();
    // Level 1 lies above full size, and ProcessPreview refuses it with a failed assertion.
    XPSLockedPixelBuffer buffer(XMathRect{0, 0, 16, 16}, 1);
    XPSPixelMap map = buffer.GetPixelMap();
    XInvertingAlgorithm algorithm(16);
    XNoParameters parameters;
    EXPECT_THROW(algorithm.ProcessPreview(map, 1, parameters, true), XAssertionFailedException);
}
