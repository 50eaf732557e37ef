// The focus-repair algorithm and plug-in object in this process, against the stand-in host's pixel
// exchange: what the deblur cache keeps, the previews at a coarser level, the checks of its inputs.
#include <vector>

#include <gtest/gtest.h>

#include "LocksTestSupport.h"
#include "PreviewBlocks.h"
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

// Every sample of the map's grey plane, row by row.
std::vector<int> Samples(const XPSPixelMap& map)
{
    const XRasterAccessor<3, unsigned char> planes = map.GetPlane8();
    std::vector<int> samples;
    for (int y = planes.low[1]; y < planes.high[1]; ++y)
        for (int x = planes.low[0]; x < planes.high[0]; ++x)
            samples.push_back(planes.At(x, y, 0));
    return samples;
}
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
    XHostCallFixture host(300, 200, 1, 1);
    host.Begin();
    XCountingBrindlemarAlgorithm algorithm;
    XBrindlemarParameters parameters;
    XPSLockedPixelBuffer tile(XMathRect{0, 0, 190, 190}, 1);
    XPSPixelMap map = tile.GetPixelMap();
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
    XHostCallFixture host(420, 320, 1, 1);
    host.Begin();
    XBrindlemarAlgorithm algorithm;
    XBrindlemarParameters parameters;
    XPSLockedPixelBuffer preview(XMathRect{10, 10, 410, 310}, 1);
    XPSPixelMap map = preview.GetPixelMap();
    algorithm.ProcessTile(map, 0, parameters, true);
    EXPECT_TRUE(IsMadeOfTwoByTwoBlocks(map));
}

TEST(XBrindlemarAlgorithm, RefusesALevelAboveZero)
{
    XHostCallFixture host(64, 64, 1, 1);
    host.Begin();
    XBrindlemarAlgorithm algorithm;
    XPSLockedPixelBuffer tile(XMathRect{0, 0, 32, 32}, 1);
    XPSPixelMap map = tile.GetPixelMap();
    XBrindlemarParameters parameters;
    EXPECT_THROW(algorithm.ProcessWithFilter(map, 1, 0, XMathRect{0, 0, 128, 128}, parameters),
                 XAssertionFailedException);
}
