#include "XAssertionFailedException.h"
#include "XDeblurFilter.h"
#include "XOTFParameters.h"
#include "XPSAlgorithmThatUsesAnOTF.h"
#include "XPSPixelMap.h"
#include "XPSTileLayout.h"
#include "XParametersThatCanProvideOTFInformation.h"

#include "LocatedFailure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <typeinfo>
#include <vector>

namespace
{
// OTF parameters of a given extent.
class XExtentParameters : public XOTFParameters
{
public:
    explicit XExtentParameters(float extent) : XOTFParameters(extent / 2.0f), extent(extent) {}
    float BlurExtent() const override { return extent; }

private:
    float extent;
};

// A product's parameters reduced to the amount: the disc model of diameter amount x 2^level.
class XAmountParameters : public XParametersThatCanProvideOTFInformation
{
public:
    explicit XAmountParameters(float amount) : XParametersThatCanProvideOTFInformation(amount), amount(amount) {}
    boost::shared_ptr<XDataHolder> Describe() const override { return boost::shared_ptr<XDataHolder>(); }
    boost::shared_ptr<XSelfDescriber> Clone() const override
    {
        return boost::shared_ptr<XSelfDescriber>(new XAmountParameters(*this));
    }
    boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder&) const override { return Clone(); }
    boost::shared_ptr<XOTFParameters> GetOTFParametersForLevel(int level) const override
    {
        return boost::shared_ptr<XOTFParameters>(new XOTFParameters(float(amount * std::pow(2.0, level))));
    }

private:
    float amount;
};

// Parameters of another kind.
class XOtherParameters : public XSelfDescriber
{
public:
    boost::shared_ptr<XDataHolder> Describe() const override { return boost::shared_ptr<XDataHolder>(); }
    boost::shared_ptr<XSelfDescriber> Clone() const override { return boost::shared_ptr<XSelfDescriber>(); }
    boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder&) const override { return Clone(); }
};

struct XTileCall
{
    int level;
    int processingLevel;
    XMathRect fftRect;
};

// A product that records the tiles it is handed and, for each, deblurs a fixed pattern of the FFT rectangle's
// size with the cached filter, counting the filters it builds.
class XRecordingAlgorithm : public XPSAlgorithmThatUsesAnOTF
{
public:
    XRecordingAlgorithm() : builds(0) {}

    boost::shared_ptr<XSelfDescriber> CreateParameters(XPersistantDataReader*) override
    {
        return boost::shared_ptr<XSelfDescriber>(new XAmountParameters(3.25f));
    }

    void ProcessWithFilter(XPSPixelMap&, int level, int processingLevel, const XMathRect& fftRect,
                           XParametersThatCanProvideOTFInformation& parameters) override
    {
        calls.push_back(XTileCall{level, processingLevel, fftRect});
        EnsureFilterForRect(parameters.GetOTFParametersForLevel(processingLevel), fftRect);
        const int width = fftRect.Width(), height = fftRect.Height();
        result.resize(width * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                result[y * width + x] = 0.2f + 0.6f * float(((x / 16) + (y / 16)) % 2);
        GetCachedFilter()->Apply(XRasterAccessor<2, float>{result.data(), {1, width}, {0, 0}, {width, height}});
    }

    boost::shared_ptr<XFilterThatUsesAnOTF> CreateFilter(const OTFBuffer& otf) override
    {
        ++builds;
        return boost::shared_ptr<XFilterThatUsesAnOTF>(new XDeblurFilter(otf));
    }

    std::vector<XTileCall> calls;
    std::vector<float> result;
    int builds;
};

// A grey pixel map over a rectangle, with pixels of its own.
struct XGreyMap
{
    explicit XGreyMap(const XMathRect& r)
        : pixels(std::max(1, r.Width() * r.Height())), map(r, kXPSGreyScaleMode, pixels.data())
    {
    }
    std::vector<unsigned char> pixels;
    XPSPixelMap map;
};

struct TileSizeCase
{
    float extent;
    unsigned size;
    int core;
};

class OTFTileSizes : public testing::TestWithParam<TileSizeCase>
{
};
} // namespace

// m = trunc(2.75 E), x = trunc(m x 3.3333333), S the power of two >= x within 128 ... 1024, core S - m.
TEST_P(OTFTileSizes, FollowTheBlurExtent)
{
    const TileSizeCase c = GetParam();
    const XExtentParameters parameters(c.extent);
    EXPECT_EQ(c.size, OTFTileSize(parameters));
}

INSTANTIATE_TEST_SUITE_P(Extents, OTFTileSizes,
                         testing::Values(TileSizeCase{24.0f, 256, 190},   // m 66, x 219
                                         TileSizeCase{80.0f, 1024, 804},  // m 220, x 733
                                         TileSizeCase{10.0f, 128, 101},   // m 27, x 89
                                         TileSizeCase{0.0f, 128, 128},    // x 0
                                         TileSizeCase{335.0f, 1024, 103}, // the largest extent that fits
                                         TileSizeCase{28.0f, 256, 179})); // m 77, x 256 exactly

// The tile layout: core x core squares anchored at the filter rectangle's corner, from the level-0 parameters.
TEST_P(OTFTileSizes, LayOutSquaresOfTheCore)
{
    const TileSizeCase c = GetParam();
    struct XExtentInformation : XAmountParameters
    {
        explicit XExtentInformation(float extent) : XAmountParameters(0.0f), extent(extent) {}
        boost::shared_ptr<XOTFParameters> GetOTFParametersForLevel(int level) const override
        {
            return boost::shared_ptr<XOTFParameters>(new XExtentParameters(level == 0 ? extent : 1e6f));
        }
        float extent;
    } parameters(c.extent);
    XRecordingAlgorithm algorithm;
    const XPSTileLayout layout = algorithm.GetTileSize(XMathRect{10, -20, 5000, 4000}, parameters);
    EXPECT_EQ(10, layout.lowerX);
    EXPECT_EQ(-20, layout.lowerY);
    EXPECT_EQ(10 + c.core, layout.upperX);
    EXPECT_EQ(-20 + c.core, layout.upperY);
    EXPECT_EQ(c.core, layout.stepX);
    EXPECT_EQ(c.core, layout.stepY);
}

// The plain model's own extents: r = 3.25 gives 24, r = 40 gives 80.
TEST(OTFTileSize, PlainModelAtTheDefaultAndTheLargestAmount)
{
    EXPECT_EQ(256u, OTFTileSize(XOTFParameters(3.25f)));
    EXPECT_EQ(1024u, OTFTileSize(XOTFParameters(40.0f)));
}

// Extents that leave no core (S - m <= 0.1 S) and extents that are not finite are refused; OTFTileCanHold
// tells so beforehand without failing.
TEST(OTFTileSize, RefusesExtentsWithoutACoreOrNotFinite)
{
    for (const float extent : {336.0f, 340.0f, 400.0f, 1e9f, 1e30f, std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()})
    {
        SCOPED_TRACE(extent);
        EXPECT_FALSE(OTFTileCanHold(XExtentParameters(extent)));
        EXPECT_ASSERTION_IN(OTFTileSize(XExtentParameters(extent)), "OTFTileSize.cpp");
    }
    for (const float extent : {0.0f, 24.0f, 80.0f, 335.0f})
        EXPECT_TRUE(OTFTileCanHold(XExtentParameters(extent))) << extent;
}

TEST(OTFTileLayout, ParametersOfAnotherKindAreABadCast)
{
    XRecordingAlgorithm algorithm;
    XOtherParameters other;
    EXPECT_THROW(algorithm.GetTileSize(XMathRect{0, 0, 10, 10}, other), std::bad_cast);
    XGreyMap map(XMathRect{0, 0, 4, 4});
    EXPECT_THROW(algorithm.ProcessTile(map.map, 0, other, false), std::bad_cast);
}

namespace
{
struct PreviewLevelCase
{
    XMathRect region;
    int level;
    float extent;
    int processingLevel;
};

class PreviewLevels : public testing::TestWithParam<PreviewLevelCase>
{
};
} // namespace

// The region grown by trunc(1.5 E) / 2 on every side must fit 256 pixels: one halving per doubling beyond.
TEST_P(PreviewLevels, FitTheGrownRegionIntoOneTile)
{
    const PreviewLevelCase c = GetParam();
    EXPECT_EQ(c.processingLevel, PreviewProcessingLevel(c.region, c.level, XExtentParameters(c.extent)));
}

INSTANTIATE_TEST_SUITE_P(Regions, PreviewLevels,
                         testing::Values(PreviewLevelCase{{0, 0, 400, 300}, 0, 24.0f, -1},      // grown 436 x 336
                                         PreviewLevelCase{{0, 0, 100, 100}, -2, 24.0f, -2},     // fits already
                                         PreviewLevelCase{{0, 0, 220, 220}, 0, 24.0f, 0},       // grown exactly 256
                                         PreviewLevelCase{{0, 0, 221, 100}, 0, 24.0f, -1},      // grown 257
                                         PreviewLevelCase{{-500, 0, 500, 10}, -1, 24.0f, -4},   // grown 1036: c = 3
                                         PreviewLevelCase{{0, 0, 200, 200}, 0, 80.0f, -1},      // context 60: grown 320
                                         PreviewLevelCase{{0, 0, -100, -100}, -3, 24.0f, -3})); // nothing left to fit

TEST(PreviewLevels, ExtentThatIsNotFiniteFailsAnAssertion)
{
    EXPECT_ASSERTION_IN(
        PreviewProcessingLevel(XMathRect{0, 0, 10, 10}, 0, XExtentParameters(std::numeric_limits<float>::quiet_NaN())),
        "OTFTileSize.cpp");
}

namespace
{
struct TileCallCase
{
    const char* name;
    XMathRect region;
    int level;
    bool preview;
    float amount;
    XTileCall expected;
};

class TileProcessing : public testing::TestWithParam<TileCallCase>
{
};
} // namespace

TEST_P(TileProcessing, HandsTheProcessingLevelAndTheCentredFFTRectangle)
{
    const TileCallCase c = GetParam();
    XRecordingAlgorithm algorithm;
    XAmountParameters parameters(c.amount);
    XGreyMap map(c.region);
    algorithm.ProcessTile(map.map, c.level, parameters, c.preview);
    ASSERT_EQ(1u, algorithm.calls.size());
    EXPECT_EQ(c.expected.level, algorithm.calls[0].level);
    EXPECT_EQ(c.expected.processingLevel, algorithm.calls[0].processingLevel);
    EXPECT_EQ(c.expected.fftRect, algorithm.calls[0].fftRect);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, TileProcessing,
    testing::Values(
        // 400 x 300 at level 0, extent 24: processed at -1 over 200 x 150, the 256 x 256 rectangle centred on it.
        TileCallCase{"PreviewOneLevelCoarser", {100, 60, 500, 360}, 0, true, 3.25f, {0, -1, {22, -23, 278, 233}}},
        TileCallCase{"PreviewThatFits", {0, 0, 100, 100}, -2, true, 3.25f, {-2, -2, {-78, -78, 178, 178}}},
        // A final-run tile at the image's left edge, core 190 in a 256 tile: the FFT rectangle starts at -33.
        TileCallCase{"FinalAtTheLeftEdge", {0, 0, 190, 190}, 0, false, 3.25f, {0, 0, {-33, -33, 223, 223}}},
        TileCallCase{"FinalOfTheLargestAmount", {804, 0, 1608, 804}, 0, false, 40.0f, {0, 0, {694, -110, 1718, 914}}}),
    [](const testing::TestParamInfo<TileCallCase>& info) { return std::string(info.param.name); });

TEST(TileProcessing, PositiveLevelFailsAndEmptyRegionDoesNothing)
{
    XRecordingAlgorithm algorithm;
    XAmountParameters parameters(3.25f);
    XGreyMap map(XMathRect{0, 0, 8, 8});
    EXPECT_ASSERTION_IN(algorithm.ProcessTile(map.map, 1, parameters, true), "XPSAlgorithmThatUsesAnOTF.cpp");
    XGreyMap empty(XMathRect{5, 5, 5, 9});
    algorithm.ProcessTile(empty.map, 0, parameters, false);
    EXPECT_TRUE(algorithm.calls.empty());
}

// A preview at level -1 builds its filter for half the amount at 256 x 256, the size of the final run's tiles:
// the final run must not reuse it, and gives exactly what a fresh final run gives.
TEST(FilterCache, PreviewAtAReducedLevelIsNotReusedByTheFinalRun)
{
    XAmountParameters parameters(3.25f);
    const XMathRect tile = {0, 0, 190, 190};
    XRecordingAlgorithm fresh;
    XGreyMap finalMap(tile);
    fresh.ProcessTile(finalMap.map, 0, parameters, false);
    EXPECT_EQ(1, fresh.builds);

    XRecordingAlgorithm afterPreview;
    XGreyMap previewMap(XMathRect{0, 0, 95, 95});
    afterPreview.ProcessTile(previewMap.map, -1, parameters, true);
    ASSERT_EQ(-1, afterPreview.calls.back().processingLevel);
    ASSERT_EQ(256, afterPreview.calls.back().fftRect.Width());
    const std::vector<float> previewResult = afterPreview.result;
    afterPreview.ProcessTile(finalMap.map, 0, parameters, false);
    EXPECT_EQ(2, afterPreview.builds);
    EXPECT_EQ(fresh.result, afterPreview.result);
    EXPECT_NE(previewResult, afterPreview.result);
}

// Every tile of a run reuses the filter; another amount or another FFT size rebuilds it.
TEST(FilterCache, RebuildsOnlyForAnotherAmountOrSize)
{
    XRecordingAlgorithm algorithm;
    XAmountParameters parameters(3.25f);
    XGreyMap first(XMathRect{0, 0, 190, 190}), second(XMathRect{190, 0, 380, 190});
    algorithm.ProcessTile(first.map, 0, parameters, false);
    algorithm.ProcessTile(second.map, 0, parameters, false);
    algorithm.ProcessTile(first.map, 0, parameters, false);
    EXPECT_EQ(1, algorithm.builds);

    XAmountParameters more(5.0f);
    algorithm.ProcessTile(first.map, 0, more, false);
    EXPECT_EQ(2, algorithm.builds);
    algorithm.ProcessTile(second.map, 0, more, false);
    EXPECT_EQ(2, algorithm.builds);

    XAmountParameters larger(40.0f); // 1024 x 1024 tiles
    XGreyMap large(XMathRect{0, 0, 804, 804});
    algorithm.ProcessTile(large.map, 0, larger, false);
    EXPECT_EQ(3, algorithm.builds);
    EXPECT_FALSE(algorithm.IsCachedFilterValid(XOTFParameters(40.0f), XMathRect{0, 0, 256, 256}));
    EXPECT_TRUE(algorithm.IsCachedFilterValid(XOTFParameters(40.0f), XMathRect{5, 5, 1029, 1029}));
}

TEST(FilterCache, NothingIsValidBeforeTheFirstBuild)
{
    XRecordingAlgorithm algorithm;
    EXPECT_FALSE(algorithm.IsCachedFilterValid(XOTFParameters(3.25f), XMathRect{0, 0, 256, 256}));
}
