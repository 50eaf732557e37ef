/*
 * Checks the noise-filtering wavelet pyramid from the outside: which regions each stage pulls from
 * the stage before it, how the sub-sampler and the buffer serve requests, and that filtered
 * samples are identical bit for bit however a region is split into tiles and ordered. Test
 * pictures are functions over the whole plane, so any region can be asked for, including one at
 * negative coordinates. Recording suppliers log each request. The strength pair is held by pointer
 * and read on every request, so changing it changes the next result without rebuilding the
 * pyramid.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "BuildNoiseFilterChain.h"
#include "PyramidTestSupport.h"
#include "XSpaceSupplierThatNoiseFilters.h"

namespace
{
// A smooth sine and cosine pattern plus a hashed offset in [-0.025, 0.025). The salt shifts both
// the phase and the hash, so the three channels differ.
float Grain(int x, int y, int salt)
{
    // A smooth picture with noise on it, defined over the whole plane.
    const float smooth = 0.5f + 0.3f * std::sin(0.11f * float(x) + float(salt)) * std::cos(0.07f * float(y));
    const unsigned hash = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u ^ unsigned(salt) * 83492791u;
    return smooth + 0.05f * (float(hash % 1000u) / 1000.0f - 0.5f);
}

Colour ColourGrain(int x, int y)
{
    // One salt per channel: 0, 1 and 2.
    return {{Grain(x, y, 0), Grain(x, y, 1), Grain(x, y, 2)}};
}

TEST(NoisePyramid, ATileAtLevelZeroPullsTheDocumentedRegions)
{
    XNoisePair strengths = {0.05f, 0.2f};
    const boost::shared_ptr<XFunctionSupplier<float>> image =
        boost::make_shared<XFunctionSupplier<float>>([](int x, int y) { return Grain(x, y, 0); });
    const boost::shared_ptr<XSpaceSupplier<2, float>> forward =
        boost::make_shared<XSpaceSupplierThatWaveletTransforms<2, float>>(image, kForwardLifting, 3u);
    const boost::shared_ptr<XSpaceSupplier<2, float>> buffer =
        boost::make_shared<XSpaceSupplierThatSimpleBuffers<2, float>>(forward);
    const boost::shared_ptr<XSpaceSupplier<2, float>> coarseSource =
        boost::make_shared<XSpaceSupplierThatSubSamples<2, float>>(buffer, 3u);
    const boost::shared_ptr<XRecordingSupplier<float>> coarse =
        boost::make_shared<XRecordingSupplier<float>>(BuildNoiseFilterChain<float>(&strengths, coarseSource, -1));
    // The shrink stage reads details from the buffer and the coarse image from the level below.
    // Both the shrink stage and the level below are wrapped so that their requests are recorded.
    const boost::shared_ptr<XRecordingSupplier<float>> shrink = boost::make_shared<XRecordingSupplier<float>>(
        boost::make_shared<XSpaceSupplierThatFloatShrinks>(&strengths, 0, buffer, coarse));
    XSpaceSupplierThatWaveletTransforms<2, float> inverse(shrink, kInverseLifting, 3u);

    // A single 400 x 400 request at level 0 drives every stage.
    inverse.SupplyIntoRaster({0, 0, 400, 400});

    ASSERT_EQ(1u, shrink->requests.size());
    // Each stage widens what it asks for. The shrink stage asks for 3 more samples on each side,
    // from -3 to 404. The coarse level asks for -1 to 202. The image is asked for 6 more samples
    // on the low side and 7 more on the high side.
    EXPECT_EQ((XMathRect{-3, -3, 404, 404}), shrink->requests[0]);
    ASSERT_EQ(1u, coarse->requests.size());
    EXPECT_EQ((XMathRect{-1, -1, 202, 202}), coarse->requests[0]);
    ASSERT_FALSE(image->requests.empty());
    // Only the first request to the image is pinned down.
    EXPECT_EQ((XMathRect{-6, -6, 407, 407}), image->requests[0]);
}

TEST(NoisePyramid, TheSubSamplerReadsTheEvenSamplesOfItsSource)
{
    const boost::shared_ptr<XFunctionSupplier<float>> fine =
        boost::make_shared<XFunctionSupplier<float>>([](int x, int y) { return float(x + 1000 * y); });
    XSpaceSupplierThatSubSamples<2, float> coarse(fine, 3u);
    // Coarse sample (x, y) is fine sample (2x, 2y), so coarse (7, 5) reads fine (14, 10). A 200 x
    // 200 region needs fine {0, 0, 399, 399}, whose last even sample is (398, 398).
    const std::vector<float> values = Values<float>(coarse, {0, 0, 200, 200});
    ASSERT_EQ(1u, fine->requests.size());
    EXPECT_EQ((XMathRect{0, 0, 399, 399}), fine->requests[0]);
    EXPECT_EQ(0.0f, values[0]);
    EXPECT_EQ(float(2 * 7 + 1000 * 2 * 5), values[7 + 200 * 5]);
    EXPECT_EQ(float(398 + 1000 * 398), values.back());
}

TEST(NoisePyramid, TheBufferServesRepeatedRequestsAndRefillsOnAMiss)
{
    const boost::shared_ptr<XFunctionSupplier<float>> source =
        boost::make_shared<XFunctionSupplier<float>>([](int x, int y) { return float(x * y); });
    XSpaceSupplierThatSimpleBuffers<2, float> buffer(source);
    Values<float>(buffer, {0, 0, 10, 10});
    Values<float>(buffer, {0, 0, 10, 10});
    Values<float>(buffer, {2, 3, 5, 9});
    // A repeated region and a sub-region of the held 10 x 10 raster are both served without asking
    // the source again.
    EXPECT_EQ(1u, source->requests.size());
    // This region reaches past x = 10, so the buffer refills with exactly that region. Its last
    // sample, (11, 7), is 77.
    const std::vector<float> values = Values<float>(buffer, {5, 5, 12, 8});
    ASSERT_EQ(2u, source->requests.size());
    EXPECT_EQ((XMathRect{5, 5, 12, 8}), source->requests[1]);
    EXPECT_EQ(float(11 * 7), values.back());
    // The old raster is gone: a request inside the first region fills again.
    Values<float>(buffer, {0, 0, 2, 2});
    EXPECT_EQ(3u, source->requests.size());
}

// Behind a wavelet transform the held raster is larger than the region asked
// for, and its samples outside that region are half lifted; a later request
// there must be computed, not served from the raster.
TEST(NoisePyramid, TheBufferNeverServesUnfinishedTransformSamples)
{
    const boost::shared_ptr<XFunctionSupplier<float>> image =
        boost::make_shared<XFunctionSupplier<float>>([](int x, int y) { return Grain(x, y, 0); });
    XSpaceSupplierThatSimpleBuffers<2, float> buffer(
        boost::make_shared<XSpaceSupplierThatWaveletTransforms<2, float>>(image, kForwardLifting, 3u));
    XSpaceSupplierThatWaveletTransforms<2, float> fresh(image, kForwardLifting, 3u);

    Values<float>(buffer, {0, 0, 8, 8}); // holds a raster of {-4, -4, 11, 11}
    const XMathRect insideTheRasterOnly = {-3, -3, 2, 2};
    // This region lies inside the held raster but outside the region asked for. The buffer must
    // compute it and match a transform that has no buffer.
    EXPECT_EQ(Values<float>(fresh, insideTheRasterOnly), Values<float>(buffer, insideTheRasterOnly));
}

// Builds the full noise-filter pyramid over a function picture at the given level. The strengths
// are passed by pointer and read on each request, so they must outlive the pyramid.
template <class T>
boost::shared_ptr<XSpaceSupplier<2, T>> MakePyramid(const XNoisePair* strengths, std::function<T(int, int)> picture,
                                                    int level)
{
    return boost::make_shared<XSpaceSupplierThatNoiseFilters<T>>(
        strengths, boost::make_shared<XFunctionSupplier<T>>(picture), level);
}

// The regions of a tiling of `whole`, in a shuffled order.
std::vector<XMathRect> ShuffledTiles(const XMathRect& whole, int width, int height, unsigned seed)
{
    std::vector<XMathRect> tiles;
    for (int y = whole.y0; y < whole.y1; y += height)
        for (int x = whole.x0; x < whole.x1; x += width)
            tiles.push_back({x, y, std::min(x + width, whole.x1), std::min(y + height, whole.y1)});
    // The generator is seeded, so a failing order can be reproduced.
    std::mt19937 random(seed);
    std::shuffle(tiles.begin(), tiles.end(), random);
    return tiles;
}

// Any order and size of requests gives the same samples as one request for the
// whole region, bit for bit.
template <class T>
void ExpectTheResultNotToDependOnTiling(std::function<T(int, int)> picture, int level)
{
    XNoisePair strengths = {0.04f, 0.3f};
    // The region is 66 x 50 and starts at negative coordinates. The first two tile sizes do not
    // divide it, so partial tiles appear at the edges.
    const XMathRect whole = {-5, -3, 61, 47};
    const std::vector<T> expected = Values<T>(*MakePyramid<T>(&strengths, picture, level), whole);
    const unsigned seeds[] = {1u, 2u, 3u};
    const int sizes[][2] = {{16, 16}, {7, 13}, {33, 5}};
    for (int run = 0; run < 3; ++run)
    {
        // Each run gets a fresh pyramid, so buffers filled by earlier runs cannot mask a tiling
        // difference.
        const boost::shared_ptr<XSpaceSupplier<2, T>> pyramid = MakePyramid<T>(&strengths, picture, level);
        for (const XMathRect& tile : ShuffledTiles(whole, sizes[run][0], sizes[run][1], seeds[run]))
        {
            const std::vector<T> values = Values<T>(*pyramid, tile);
            // The comparison uses == with no tolerance, because tiling must not change a single
            // bit.
            bool same = true;
            for (int y = tile.y0; y < tile.y1; ++y)
                for (int x = tile.x0; x < tile.x1; ++x)
                    same = same && values[(x - tile.x0) + (y - tile.y0) * tile.Width()] ==
                                       expected[(x - whole.x0) + (y - whole.y0) * whole.Width()];
            EXPECT_TRUE(same) << "tile " << tile << " of run " << run << " (seed " << seeds[run] << ")";
        }
    }
}

TEST(NoisePyramid, GreyResultDoesNotDependOnTheOrderOrSizeOfRequests)
{
    ExpectTheResultNotToDependOnTiling<float>([](int x, int y) { return Grain(x, y, 0); }, 0);
    // Level -2 repeats the check on a pyramid that starts two levels down.
    ExpectTheResultNotToDependOnTiling<float>([](int x, int y) { return Grain(x, y, 0); }, -2);
}

TEST(NoisePyramid, ColourResultDoesNotDependOnTheOrderOrSizeOfRequests)
{
    ExpectTheResultNotToDependOnTiling<Colour>(ColourGrain, 0);
}

TEST(NoisePyramid, WithoutStrengthTheImageComesBack)
{
    // Zero strengths shrink nothing, so the pyramid should only reconstruct the picture.
    XNoisePair strengths = {0.0f, 0.0f};
    const XMathRect region = {-20, 10, 50, 60};
    const std::vector<float> grey = Values<float>(*MakePyramid<float>(
                                                      &strengths, [](int x, int y) { return Grain(x, y, 0); }, 0),
                                                  region);
    const std::vector<Colour> colour = Values<Colour>(*MakePyramid<Colour>(&strengths, ColourGrain, 0), region);
    float greyError = 0.0f, colourError = 0.0f;
    for (int y = region.y0; y < region.y1; ++y)
        for (int x = region.x0; x < region.x1; ++x)
        {
            const int i = (x - region.x0) + (y - region.y0) * region.Width();
            greyError = std::max(greyError, std::fabs(grey[i] - Grain(x, y, 0)));
            for (int k = 0; k < 3; ++k)
                colourError = std::max(colourError, std::fabs(colour[i][k] - ColourGrain(x, y)[k]));
        }
    // Grey samples only go through the transform and its inverse, so only rounding error remains.
    EXPECT_LT(greyError, 2e-6f);
    // Each detail triple passes through the luminance/chrominance matrices once
    // per level, which changes it by less than 0.001 of its size; details here
    // stay below 0.3.
    EXPECT_LT(colourError, 5 * 0.001f * 0.3f);
    // The colour error is above zero because the luminance/chrominance matrices are not an exact
    // inverse pair.
    EXPECT_GT(colourError, 0.0f);
}

// The strengths are read at every request: a pyramid that has served one
// strength serves a new one exactly as a pyramid built for it.
TEST(NoisePyramid, ANewStrengthTakesEffectWithoutRebuilding)
{
    XNoisePair strengths = {0.02f, 0.1f};
    const XMathRect region = {0, 0, 40, 40};
    const boost::shared_ptr<XSpaceSupplier<2, Colour>> pyramid = MakePyramid<Colour>(&strengths, ColourGrain, 0);
    const std::vector<Colour> before = Values<Colour>(*pyramid, region);
    strengths = {0.08f, 0.6f};
    // The same pyramid object serves both strengths. Its output after the change must match a
    // fresh pyramid built with the new pair.
    const std::vector<Colour> after = Values<Colour>(*pyramid, region);
    XNoisePair sameStrengths = strengths;
    EXPECT_EQ(Values<Colour>(*MakePyramid<Colour>(&sameStrengths, ColourGrain, 0), region), after);
    // The new strengths must also have changed the result.
    EXPECT_NE(before, after);
}
} // namespace
