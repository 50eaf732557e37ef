/*
 * Checks the algorithm's contract without a host: the tile layout it derives from a filter
 * rectangle and a radius, the parameters it creates when no settings are saved, that an empty tile
 * writes nothing, and that a positive level or parameters of another type fail an assertion raised
 * in the algorithm's own source file. Each test builds its own algorithm and parameters, so no
 * state passes between tests.
 */
#include <vector>

#include <gtest/gtest.h>

#include "LocatedFailure.h"
#include "XOrvistrandAlgorithm.h"
#include "XPSPixelMap.h"
#include "XPSTileLayout.h"
#include "XWendlemooreParameters.h"

namespace
{
// Parameters of another product: the algorithm refuses them.
class XOtherParameters : public XSelfDescriber
{
public:
    // Only the type of this class matters. GetTileSize is shown to assert on any parameters other
    // than the algorithm's own, so the description can be a null holder.
    boost::shared_ptr<XDataHolder> Describe() const override { return boost::shared_ptr<XDataHolder>(); }

    boost::shared_ptr<XSelfDescriber> Clone() const override
    {
        return boost::shared_ptr<XSelfDescriber>(new XOtherParameters());
    }

    // Ignores the description and returns a fresh copy, which is enough for the class to be
    // instantiated.
    boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder&) const override { return Clone(); }
};
}

// One radius, and the tile step in pixels that it must give.
struct TileCase
{
    float radius;
    int step;
};

class XOrvistrandAlgorithmTiles : public testing::TestWithParam<TileCase>
{
};

// Tiles are the window's 512 pixels less the filter's reach, 3 radii (truncated).
TEST_P(XOrvistrandAlgorithmTiles, AreAnchoredAtTheFilterRectangle)
{
    const TileCase c = GetParam();
    XOrvistrandAlgorithm algorithm;
    XWendlemooreParameters parameters(c.radius, 0.3f, 0.5f, 0.0f);
    // The lower corner has a negative x, which shows that tiles start at the rectangle's own
    // corner and not at zero; the upper fields are the far corner of the first tile.
    const XPSTileLayout layout = algorithm.GetTileSize({-7, 20, 1000, 900}, parameters);
    EXPECT_EQ(-7, layout.lowerX);
    EXPECT_EQ(20, layout.lowerY);
    EXPECT_EQ(-7 + c.step, layout.upperX);
    EXPECT_EQ(20 + c.step, layout.upperY);
    EXPECT_EQ(c.step, layout.stepX);
    EXPECT_EQ(c.step, layout.stepY);
}

// Each step is 512 less three radii, truncated. Radius 60 gives 512 − 180 = 332. Radius 33.4 gives
// 100.2, truncated to 100, so the step is 412. Radius 15 gives 512 − 45 = 467.
INSTANTIATE_TEST_SUITE_P(Radii, XOrvistrandAlgorithmTiles,
                         testing::Values(TileCase{60.0f, 332}, TileCase{100.0f, 212}, TileCase{0.0f, 512},
                                         TileCase{33.4f, 412}, TileCase{15.0f, 467}));

TEST(XOrvistrandAlgorithm, DefaultsWithoutSavedSettings)
{
    XOrvistrandAlgorithm algorithm;
    // The dynamic cast gives null if the algorithm returns any other parameters type, and
    // ASSERT_TRUE then stops the test.
    const boost::shared_ptr<XWendlemooreParameters> parameters =
        boost::dynamic_pointer_cast<XWendlemooreParameters>(algorithm.CreateParameters(0));
    ASSERT_TRUE(parameters);
    EXPECT_EQ(60.0f, parameters->GetRadius());
    EXPECT_EQ(0.3f, parameters->GetAmount());
    EXPECT_EQ(0.5f, parameters->GetThirdValue());
    EXPECT_EQ(0.0f, parameters->GetFlag());
}

TEST(XOrvistrandAlgorithm, EmptyTileLeavesTheMapUntouched)
{
    XOrvistrandAlgorithm algorithm;
    XWendlemooreParameters parameters = XWendlemooreParameters::Defaults();
    std::vector<unsigned char> pixels(16, 77);
    // Zero width and four rows. The 16 bytes, all 77, must come back unchanged, so ProcessTile may
    // not write anything for an empty region.
    XPSPixelMap empty(XMathRect{0, 0, 0, 4}, 1, pixels.data());
    algorithm.ProcessTile(empty, 0, parameters, false);
    EXPECT_EQ(std::vector<unsigned char>(16, 77), pixels);
}

TEST(XOrvistrandAlgorithm, RefusesPositiveLevelsAndForeignParameters)
{
    XOrvistrandAlgorithm algorithm;
    XWendlemooreParameters parameters = XWendlemooreParameters::Defaults();
    std::vector<unsigned char> pixels(16, 77);
    XPSPixelMap map(XMathRect{0, 0, 4, 4}, 1, pixels.data());
    // Levels are 0 or negative, as with the -1 reductions in the level tests. Level 1 must fail an
    // assertion located in the algorithm's source file.
    EXPECT_ASSERTION_IN(algorithm.ProcessTile(map, 1, parameters, false), "XOrvistrandAlgorithm.cpp");
    XOtherParameters other;
    EXPECT_ASSERTION_IN(algorithm.GetTileSize({0, 0, 10, 10}, other), "XOrvistrandAlgorithm.cpp");
    // Neither refused call may have written to the map before it asserted.
    EXPECT_EQ(std::vector<unsigned char>(16, 77), pixels);
}
