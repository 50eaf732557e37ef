// The focus-repair algorithm and plug-in object in this process, against the stand-in host's pixel
// exchange: what the deblur cache keeps, the previews at a coarser level, the checks of its inputs.
#include <vector>

#include <gtest/gtest.h>

#include "LocksTestSupport.h"
#include "PreviewMaps.h"
#include "XAssertionFailedException.h"
#include "XBrindlemarAlgorithm.h"
#include "XBrindlemarParameters.h"
#include "XBrindlemarPlugin.h"
#include "XLockedFourierTypeBuffer.h"
#include "XPSLockedPixelBuffer.h"
#include "XPSProgressBar.h"

namespace
{
// Counts the filters it builds.
class XCountingBrindlemarAlgorithm : public XBrindlemarAlgorithm
{
public:
    boost::shared_ptr<XFilterThatUsesAnOTF> CreateFilter(
        const XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>>& otf) override
    {
        ++filters;
        return XBrindlemarAlgorithm::CreateFilter(otf);
    }

    int filters = 0;
};

} // namespace

TEST(XBrindlemarPlugin, NamesTheProductAndItsAlgorithm)
{
    XBrindlemarPlugin plugin;
    EXPECT_EQ("Brindlemar", plugin.GetProductName());
    EXPECT_EQ("1.4.0", plugin.GetVersionString());
    EXPECT_FALSE(plugin.HasVersionSuffix());
    EXPECT_EQ(plugin.XPSPlugin::GetAboutText() +
                  "\n\nBrindlemar corrects focus blur in photographs. For more information, see our website.",
              plugin.GetAboutText());
    EXPECT_TRUE(boost::dynamic_pointer_cast<XBrindlemarAlgorithm>(plugin.CreateAlgorithm()));
}

// Under a run's progress bar the deconvolution reports each of its 32 iterations to the host's abort
// check: a tile whose deconvolution is reused asks nothing.
TEST(XBrindlemarAlgorithm, AThresholdChangeReusesTheDeconvolutionAndAnAmountChangeRebuildsTheFilter)
{
    XHostedBuffer tile(300, 200, 1, XMathRect{0, 0, 190, 190});
    XHostCallFixture& host = tile.host;
    XPSPixelMap& map = tile.map;
    XCountingBrindlemarAlgorithm algorithm;
    XBrindlemarParameters parameters;
    XPSProgressBar run(1, false /*quiet*/);

    algorithm.ProcessTile(map, 0, parameters, false);
    EXPECT_EQ(1, algorithm.filters);
    EXPECT_EQ(32, host.AbortChecks());
    const std::vector<int> everywhere = Samples(map);

    parameters.SetThreshold(0.75f);
    algorithm.ProcessTile(map, 0, parameters, false);
    EXPECT_EQ(1, algorithm.filters);
    EXPECT_EQ(32, host.AbortChecks());
    EXPECT_TRUE(everywhere != Samples(map)) << "the threshold had no effect";

    parameters.SetThreshold(0.0f);
    algorithm.ProcessTile(map, 0, parameters, false);
    EXPECT_TRUE(everywhere == Samples(map));

    parameters.SliderFractionToLogValue(0.5f);
    algorithm.ProcessTile(map, 0, parameters, false);
    EXPECT_EQ(2, algorithm.filters);
    EXPECT_EQ(64, host.AbortChecks());
}

// A 400 x 300 preview at level 0 with the disc of 3.25 pixels grows to 436 x 336 with its context and is
// processed one level coarser: every deconvolved sample fills a 2 x 2 block of the output.
TEST(XBrindlemarAlgorithm, APreviewOneLevelCoarserWritesTwoByTwoBlocks)
{
    XHostedBuffer preview(420, 320, 1, XMathRect{10, 10, 410, 310});
    XBrindlemarAlgorithm algorithm;
    XBrindlemarParameters parameters;
    algorithm.ProcessTile(preview.map, 0, parameters, true);
    EXPECT_TRUE(IsMadeOfTwoByTwoBlocks(preview.map));
}

// Previews at level 0 of a 400 x 300 region are processed at level -1, where amount 13 has the OTF that amount
// 6.5 has at level 0. The filter of a preview with amount 6.5 (built for 3.25) must not serve a following
// preview with amount 13 (6.5 at level -1): the result equals that of a fresh algorithm.
TEST(XBrindlemarAlgorithm, APreviewAtACoarserLevelGetsTheFilterOfItsOwnOTF)
{
    XBrindlemarParameters half(6.5f, 0.0f, 0.0204f);
    XBrindlemarParameters full(13.0f, 0.0f, 0.0204f);
    EXPECT_TRUE(SecondPreviewEqualsAFreshOne<XBrindlemarAlgorithm>(half, full));
}

// The result pane of a 200 x 150 picture shows all of its height, and the preview's FFT tile of 256 x 256 around
// it holds the final run's first FFT tile of 128 x 128 (as for a lens whose blur is small). That tile gets the
// deconvolution of its own extent, as from a fresh algorithm, not a part of the preview's.
TEST(XBrindlemarAlgorithm, AFinalTileInsideThePreviewsFFTTileGetsItsOwnDeconvolution)
{
    XHostCallFixture host(200, 150, 1, 1);
    host.Begin();
    const XMathRect core = {0, 0, 90, 90};
    const XMathRect tile = {-19, -19, 109, 109};
    XPSLockedPixelBuffer preview(XMathRect{17, 0, 182, 150}, 1);
    XPSPixelMap previewMap = preview.GetPixelMap();
    XPSLockedPixelBuffer afterThePreview(core, 1);
    XPSPixelMap afterThePreviewMap = afterThePreview.GetPixelMap();
    XPSLockedPixelBuffer alone(core, 1);
    XPSPixelMap aloneMap = alone.GetPixelMap();
    XBrindlemarParameters parameters;

    XBrindlemarAlgorithm used;
    used.ProcessWithFilter(previewMap, 0, 0, XMathRect{-28, -53, 228, 203}, parameters);
    used.ProcessWithFilter(afterThePreviewMap, 0, 0, tile, parameters);
    XBrindlemarAlgorithm fresh;
    fresh.ProcessWithFilter(aloneMap, 0, 0, tile, parameters);
    EXPECT_TRUE(Samples(aloneMap) == Samples(afterThePreviewMap));
}

TEST(XBrindlemarAlgorithm, RefusesALevelAboveZero)
{
    XHostedBuffer tile(64, 64, 1, XMathRect{0, 0, 32, 32});
    XBrindlemarAlgorithm algorithm;
    XBrindlemarParameters parameters;
    EXPECT_THROW(algorithm.ProcessWithFilter(tile.map, 1, 0, XMathRect{0, 0, 128, 128}, parameters),
                 XAssertionFailedException);
}
