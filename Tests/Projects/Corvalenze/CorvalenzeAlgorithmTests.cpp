// The blur-synthesis algorithm and plug-in object in this process, against the stand-in host's pixel
// exchange: when the noise raster is made again, previews whose region outgrows the FFT rectangle, previews
// at a coarser level.
#include <vector>

#include <gtest/gtest.h>

#include "LocksTestSupport.h"
#include "PreviewMaps.h"
#include "XAssertionFailedException.h"
#include "XBrindlemarParameters.h"
#include "XCorvalenzeAlgorithm.h"
#include "XCorvalenzePlugin.h"
#include "XLockedRasterBuffer.h"
#include "XPSLockedPixelBuffer.h"

namespace
{
// The noise raster's values, row by row.
std::vector<float> NoiseValues(const XCorvalenzeAlgorithm& algorithm)
{
    XLockedRasterBuffer<2, float> raster(algorithm.GetNoiseRaster());
    return std::vector<float>(raster.GetData(), raster.GetData() + raster.GetCount());
}

// How many samples of the map's first plane differ from the host's input.
int ChangedSamples(const XPSPixelMap& map)
{
    const XRasterAccessor<3, unsigned char> samples = map.GetPlane8();
    int changed = 0;
    for (int y = samples.low[1]; y < samples.high[1]; ++y)
        for (int x = samples.low[0]; x < samples.high[0]; ++x)
            changed += samples.At(x, y, 0) != XHostCallFixture::SampleValue(x, y, 0);
    return changed;
}
} // namespace

TEST(XCorvalenzePlugin, NamesTheProductAndItsAlgorithm)
{
    XCorvalenzePlugin plugin;
    EXPECT_EQ("Solvanta", plugin.GetProductName());
    EXPECT_EQ("1.1.0", plugin.GetVersionString());
    EXPECT_FALSE(plugin.HasVersionSuffix());
    EXPECT_EQ(plugin.XPSPlugin::GetAboutText() +
                  "\n\nSolvanta creates realistic lens blur. For more information, see our website.",
              plugin.GetAboutText());
    EXPECT_TRUE(boost::dynamic_pointer_cast<XCorvalenzeAlgorithm>(plugin.CreateAlgorithm()));
}

// The raster is made again only for another tile size or another Noise amount; the engine goes on with its
// sequence, so a new raster holds new values.
TEST(XCorvalenzeAlgorithm, TheNoiseRasterIsMadeAgainForAnotherNoiseOrTileSizeOnly)
{
    XHostCallFixture host(300, 300, 1, 1);
    host.Begin();
    XCorvalenzeAlgorithm algorithm;
    XBrindlemarParameters parameters(3.25f, 0.0f, 0.05f);
    XPSLockedPixelBuffer first(XMathRect{0, 0, 190, 190}, 1);
    XPSPixelMap map = first.GetPixelMap();
    algorithm.ProcessTile(map, 0, parameters, false);
    const std::vector<float> noise = NoiseValues(algorithm);
    ASSERT_EQ(256u * 256u, noise.size());

    XPSLockedPixelBuffer second(XMathRect{190, 0, 300, 190}, 1);
    XPSPixelMap secondMap = second.GetPixelMap();
    algorithm.ProcessTile(secondMap, 0, parameters, false);
    parameters.SliderFractionToLogValue(0.1f); // a Blur of 0.75: the same tile size
    algorithm.ProcessTile(map, 0, parameters, false);
    EXPECT_TRUE(noise == NoiseValues(algorithm));

    parameters.SetSecondAmount(0.02f);
    algorithm.ProcessTile(map, 0, parameters, false);
    const std::vector<float> other = NoiseValues(algorithm);
    EXPECT_EQ(noise.size(), other.size());
    EXPECT_TRUE(noise != other);

    parameters.SliderFractionToLogValue(1.0f); // a Blur of 40: tiles of 1024
    algorithm.ProcessTile(map, 0, parameters, false);
    EXPECT_EQ(1024u * 1024u, NoiseValues(algorithm).size());
}

// A 600 x 600 preview at level 0 is processed two levels down in one 256 x 256 FFT rectangle, while the
// noise is added to all 360000 pixels of the region: the raster grows to the region's size instead of being
// read past its end.
TEST(XCorvalenzeAlgorithm, APreviewRegionLargerThanTheFFTRectangleHasNoiseForEveryPixel)
{
    XHostCallFixture host(640, 640, 1, 1);
    host.Begin();
    XCorvalenzeAlgorithm algorithm;
    XBrindlemarParameters parameters(3.25f, 0.0f, 0.05f);
    XPSLockedPixelBuffer preview(XMathRect{20, 20, 620, 620}, 1);
    XPSPixelMap map = preview.GetPixelMap();
    algorithm.ProcessTile(map, 0, parameters, true);
    const XMathRect raster = algorithm.GetNoiseRaster().GetBox();
    EXPECT_GE(std::int64_t(raster.Width()) * raster.Height(), 600 * 600);

    // Preview updates of the same region reuse it.
    const std::vector<float> noise = NoiseValues(algorithm);
    algorithm.ProcessTile(map, 0, parameters, true);
    EXPECT_TRUE(noise == NoiseValues(algorithm));
}

// A 400 x 300 preview at level 0 with Blur 3.25 is processed one level coarser: without noise every blurred
// sample fills a 2 x 2 block of the output, in every plane.
TEST(XCorvalenzeAlgorithm, APreviewOneLevelCoarserWritesTwoByTwoBlocks)
{
    XHostCallFixture host(420, 320, 3, 1);
    host.Begin();
    XCorvalenzeAlgorithm algorithm;
    XBrindlemarParameters parameters(3.25f, 0.0f, 0.0f);
    XPSLockedPixelBuffer preview(XMathRect{10, 10, 410, 310}, 3);
    XPSPixelMap map = preview.GetPixelMap();
    algorithm.ProcessTile(map, 0, parameters, true);
    EXPECT_GT(ChangedSamples(map), 400 * 300 / 2);
    EXPECT_TRUE(IsMadeOfTwoByTwoBlocks(map));
}

// Previews at level 0 of a 400 x 300 region are processed at level -1, where Blur 13 has the OTF that Blur 6.5
// has at level 0. The filter of a preview with Blur 6.5 (built for 3.25) must not serve a following preview
// with Blur 13: the result equals that of a fresh algorithm.
TEST(XCorvalenzeAlgorithm, APreviewAtACoarserLevelGetsTheFilterOfItsOwnOTF)
{
    XBrindlemarParameters half(6.5f, 0.0f, 0.0f);
    XBrindlemarParameters full(13.0f, 0.0f, 0.0f);
    EXPECT_TRUE(SecondPreviewEqualsAFreshOne<XCorvalenzeAlgorithm>(half, full));
}

TEST(XCorvalenzeAlgorithm, RefusesALevelAboveZero)
{
    XHostCallFixture host(64, 64, 1, 1);
    host.Begin();
    XCorvalenzeAlgorithm algorithm;
    XPSLockedPixelBuffer tile(XMathRect{0, 0, 32, 32}, 1);
    XPSPixelMap map = tile.GetPixelMap();
    XBrindlemarParameters parameters;
    EXPECT_THROW(algorithm.ProcessWithFilter(map, 1, 0, XMathRect{0, 0, 128, 128}, parameters),
                 XAssertionFailedException);
}
