// The noise-reduction algorithm in this process, against the stand-in host's pixel
// exchange: the tiled run, tiles asked for in any order, reduced previews, the
// pyramid caches and the checks of its inputs.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CreateDataHolder.h"
#include "HostDocument.h"
#include "HostImageFile.h"
#include "LocksTestSupport.h"
#include "PyramidTestSupport.h"
#include "XDataHolder.h"
#include "XDataHolderException.h"
#include "XPSInputImageLock.h"
#include "XPSLevel.h"
#include "XPSPixelMap.h"
#include "XPSPixelMapFunctions.h"
#include "XPSSpaceSupplierFromInputImage.h"
#include "XPSTileLayout.h"
#include "XTamberlaneAlgorithm.h"
#include "XTamberlaneParamRegistry.h"
#include "XTamberlanePlugin.h"

namespace
{
// A pixel map over memory of its own.
class XOwnedPixelMap
{
public:
    // The vector is sized by RasterByteSize before the map is built over bytes.data(); members
    // initialise in declaration order, so this depends on bytes being declared above map, and
    // swapping the two fields would hand the map a pointer into an empty vector.
    XOwnedPixelMap(const XMathRect& rect, int mode) : bytes(RasterByteSize(rect, mode)), map(rect, mode, bytes.data())
    {
    }

    // Returns the sample as an int through the 8-bit or the 16-bit plane view, chosen by the bytes
    // per channel of the map's mode, so one comparison serves the grey8 and rgb16 pictures alike.
    int Sample(int x, int y, int plane) const
    {
        if (XPSPixelMap::GetBytesPerChannel(map.imageMode) == 1)
            return map.GetPlane8().At(x, y, plane);
        return map.GetPlane16().At(x, y, plane);
    }

    // Owns the storage the map points into; it must stay declared before map.
    std::vector<unsigned char> bytes;
    XPSPixelMap map;
};

// The first differing sample of two maps over the first one's rectangle, or "".
std::string FirstDifference(const XOwnedPixelMap& a, const XOwnedPixelMap& b)
{
    // Only the first map's rectangle is scanned, so the second map must cover it. Rows, then
    // columns, then planes are visited, so the report names the topmost, leftmost difference, and
    // the empty string lets EXPECT_EQ("", ...) print that report on failure.
    const XMathRect r = a.map.GetRect();
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            for (int z = 0; z < XPSPixelMap::GetPlaneCount(a.map.imageMode); ++z)
                if (a.Sample(x, y, z) != b.Sample(x, y, z))
                    return "at " + std::to_string(x) + ", " + std::to_string(y) + ", plane " + std::to_string(z) +
                           ": " + std::to_string(a.Sample(x, y, z)) + " against " + std::to_string(b.Sample(x, y, z));
    return "";
}

// The host call of one Start on a noisy test picture (reference/input_<name>.png).
class TamberlaneOnPicture : public testing::TestWithParam<const char*>
{
protected:
    // The fixture is sized from the picture's width, height, planes and bytes per sample, every
    // sample is copied into the host's source, and Begin is called only once the source is
    // complete; the default strengths are 0.05 for luminance and 0.4 for colour noise.
    TamberlaneOnPicture()
        : picture(ReadImageFile(std::string(TAMBERLANE_REFERENCE_DIR) + "/input_" + GetParam() + ".png")),
          host(picture.Width(), picture.Height(), picture.Planes(), picture.BytesPerSample()), strengths(0.05f, 0.4f)
    {
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                for (int z = 0; z < picture.Planes(); ++z)
                    host.Source().SetSample(x, y, z, picture.Sample(x, y, z));
        host.Begin();
    }

    // Every owned map takes the picture's mode, so its channel count and sample width match the
    // host document.
    int Mode() const { return picture.ImageMode(); }

    XMathRect ImageRect() const { return {0, 0, picture.Width(), picture.Height()}; }

    HostDocument picture;
    XHostCallFixture host;
    XTamberlaneParamRegistry strengths;
};

// One request for the whole image, the 400-pixel tiles of a run through the
// output lock, and small regions asked for in a shuffled order give the same
// pixels: the pyramid's buffers never hand out unfinished coefficients.
TEST_P(TamberlaneOnPicture, TheResultDoesNotDependOnTilingOrOrder)
{
    // The reference: a fresh algorithm asked once, at level 0, for the whole image rectangle.
    XOwnedPixelMap whole(ImageRect(), Mode());
    XTamberlaneAlgorithm().ProcessTile(whole.map, 0, strengths, false);

    // The tiled run goes through the host, and TakeOutput comes before the destination is read
    // back.
    XTamberlaneAlgorithm tiled;
    tiled.Run(strengths);
    host.TakeOutput();
    XOwnedPixelMap run(ImageRect(), Mode());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            for (int z = 0; z < picture.Planes(); ++z)
            {
                // Destination samples are read as ints and narrowed to unsigned char only for
                // one-byte pictures.
                if (picture.BytesPerSample() == 1)
                    run.map.GetPlane8().At(x, y, z) = (unsigned char)host.Destination().Sample(x, y, z);
                else
                    run.map.GetPlane16().At(x, y, z) = host.Destination().Sample(x, y, z);
            }
    EXPECT_EQ("", FirstDifference(whole, run)) << "tiled run";

    // A separate algorithm, so its pyramid caches start empty and are filled in the shuffled order
    // alone.
    XTamberlaneAlgorithm regions;
    std::vector<XMathRect> order;
    // Regions are 37 by 23 and clipped by std::min at the right and bottom edges; for a width of
    // 100 the columns are [0, 37), [37, 74) and [74, 100).
    for (int y = 0; y < picture.Height(); y += 23)
        for (int x = 0; x < picture.Width(); x += 37)
            order.push_back({x, y, std::min(x + 37, picture.Width()), std::min(y + 23, picture.Height())});
    // The fixed seed keeps the shuffled order the same on every run, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    std::shuffle(order.begin(), order.end(), random);
    for (const XMathRect& region : order)
    {
        XOwnedPixelMap tile(region, Mode());
        regions.ProcessTile(tile.map, 0, strengths, false);
        // Each region is compared with the whole-image result over the region's own rectangle,
        // because FirstDifference scans its first argument's rectangle.
        EXPECT_EQ("", FirstDifference(tile, whole)) << "region " << region;
    }
}

// Below the pyramid's coarsest level the preview is the input image as the host
// reduces it; at the coarsest level it is filtered.
TEST_P(TamberlaneOnPicture, PreviewsBelowLevelMinusFourAreUnfiltered)
{
    XTamberlaneAlgorithm algorithm;
    // Levels -5 and -6, both below the coarsest pyramid level.
    for (int level = -5; level >= -6; --level)
    {
        const XMathRect rect = ScaleRectToLevel(ImageRect(), level);
        XOwnedPixelMap preview(rect, Mode());
        algorithm.ProcessTile(preview.map, level, strengths, false);
        XOwnedPixelMap unfiltered(rect, Mode());
        {
            // The input lock lives only inside the braces, so it is released before the comparison
            // and before the next level asks for its own lock.
            const XPSInputImageLock input(rect, level);
            ConvertPixelMap(input.GetPixelMap(), unfiltered.map);
        }
        EXPECT_EQ("", FirstDifference(preview, unfiltered)) << "level " << level;
    }
    // At level -4 the result must differ from the host's reduction, which shows the filter does
    // act there.
    const XMathRect coarsest = ScaleRectToLevel(ImageRect(), -4);
    XOwnedPixelMap filtered(coarsest, Mode());
    algorithm.ProcessTile(filtered.map, -4, strengths, false);
    XOwnedPixelMap unfiltered(coarsest, Mode());
    {
        const XPSInputImageLock input(coarsest, -4);
        ConvertPixelMap(input.GetPixelMap(), unfiltered.map);
    }
    EXPECT_NE("", FirstDifference(filtered, unfiltered));
}

// The colour noise shrinks only chrominance, which a grey image does not have.
TEST_P(TamberlaneOnPicture, TheColourNoiseActsOnlyOnColourImages)
{
    // Both registries share the luminance strength 0.05, so any difference between the two results
    // comes from colour noise alone.
    XTamberlaneParamRegistry noColourNoise(0.05f, 0.0f), muchColourNoise(0.05f, 0.9f);
    XOwnedPixelMap without(ImageRect(), Mode());
    XTamberlaneAlgorithm().ProcessTile(without.map, 0, noColourNoise, false);
    XOwnedPixelMap with(ImageRect(), Mode());
    XTamberlaneAlgorithm().ProcessTile(with.map, 0, muchColourNoise, false);
    // A one-plane picture must be unchanged by colour noise; a three-plane picture must change.
    if (picture.Planes() == 1)
        EXPECT_EQ("", FirstDifference(without, with));
    else
        EXPECT_NE("", FirstDifference(without, with));
}

// Runs every TamberlaneOnPicture test once on input_grey8.png and once on input_rgb16.png.
INSTANTIATE_TEST_SUITE_P(Modes, TamberlaneOnPicture, testing::Values("grey8", "rgb16"));

// Asking twice for the same level returns the same supplier object, another level gives another
// object, and fetching a colour supplier leaves the grey cache untouched.
TEST(TamberlaneAlgorithm, KeepsOnePyramidPerLevelAndImageType)
{
    XTamberlaneAlgorithm algorithm;
    XSpaceSupplier<2, float>* grey = &algorithm.GetGreyLevelSupplier(-2);
    EXPECT_EQ(grey, &algorithm.GetGreyLevelSupplier(-2));
    EXPECT_NE(grey, &algorithm.GetGreyLevelSupplier(-1));
    XSpaceSupplier<2, Colour>* colour = &algorithm.GetColourLevelSupplier(-7);
    EXPECT_EQ(colour, &algorithm.GetColourLevelSupplier(-7));
    EXPECT_EQ(grey, &algorithm.GetGreyLevelSupplier(-2));
}

TEST(TamberlaneAlgorithm, RefusesLevelsAboveZero)
{
    XTamberlaneAlgorithm algorithm;
    // Levels above 0 must fail an assertion raised from XTamberlaneAlgorithm.cpp, for both image
    // types.
    EXPECT_ASSERTION_IN(algorithm.GetGreyLevelSupplier(1), "XTamberlaneAlgorithm.cpp");
    EXPECT_ASSERTION_IN(algorithm.GetColourLevelSupplier(1), "XTamberlaneAlgorithm.cpp");
}

TEST(TamberlaneAlgorithm, RefusesAMapWithAnotherChannelCountThanTheImage)
{
    // The host image has three planes of one byte, while the map handed over is greyscale, so the
    // channel counts differ.
    XHostCallFixture host(8, 8, 3, 1);
    host.Begin();
    XOwnedPixelMap grey({0, 0, 8, 8}, kXPSGreyScaleMode);
    XTamberlaneParamRegistry strengths;
    EXPECT_ASSERTION_IN(XTamberlaneAlgorithm().ProcessTile(grey.map, 0, strengths, false), "XTamberlaneAlgorithm.cpp");
}

TEST(TamberlaneAlgorithm, TheInputSupplierRefusesMapsOfTheOtherImageType)
{
    // Each input type is paired with the wrong plane type: grey into Colour samples, RGB48 into
    // floats.
    XOwnedPixelMap grey({0, 0, 2, 2}, kXPSGreyScaleMode);
    XOwnedPixelMap rgb({0, 0, 2, 2}, kXPSRGB48Mode);
    Colour colours[4];
    float floats[4];
    EXPECT_ASSERTION_IN(CopyInputMapToPlane(grey.map, XRasterAccessor<2, Colour>{colours, {1, 2}, {0, 0}, {2, 2}}),
                        "XPSSpaceSupplierFromInputImage.cpp");
    EXPECT_ASSERTION_IN(CopyInputMapToPlane(rgb.map, XRasterAccessor<2, float>{floats, {1, 2}, {0, 0}, {2, 2}}),
                        "XPSSpaceSupplierFromInputImage.cpp");
}

TEST(TamberlaneAlgorithm, TilesAre400PixelsAnchoredAtTheFilterRectangle)
{
    XTamberlaneParamRegistry strengths;
    // The first tile starts at the filter rectangle's corner and spans 400 in each direction: -13
    // + 400 = 387 and 7 + 400 = 407.
    const XPSTileLayout layout = XTamberlaneAlgorithm().GetTileSize({-13, 7, 1000, 900}, strengths);
    EXPECT_EQ((XMathRect{-13, 7, 387, 407}), layout.GetTile(0, 0));
    EXPECT_EQ(400, layout.stepX);
    EXPECT_EQ(400, layout.stepY);
}

TEST(TamberlaneParamRegistry, DescribesTheTwoStrengthsAsFloatsUnderKeysZeroAndOne)
{
    // With nothing set, the default parameters describe both strengths, keys 0 and 1, as 0.0.
    const boost::shared_ptr<XSelfDescriber> defaults = XTamberlaneAlgorithm().CreateParameters(0);
    const boost::shared_ptr<XDataHolder> holder = defaults->Describe();
    EXPECT_EQ(0.0f, holder->GetFloat(0));
    EXPECT_EQ(0.0f, holder->GetFloat(1));

    // A registry rebuilt from the description of (0.07, 0.9) keeps both values, and its Clone
    // keeps them too.
    const boost::shared_ptr<XSelfDescriber> copy =
        defaults->CreateFromDescription(*XTamberlaneParamRegistry(0.07f, 0.9f).Describe());
    const XTamberlaneParamRegistry& typed = dynamic_cast<const XTamberlaneParamRegistry&>(*copy);
    EXPECT_EQ(0.07f, typed.GetLuminanceNoise());
    EXPECT_EQ(0.9f, typed.GetColourNoise());
    const XTamberlaneParamRegistry& clone = dynamic_cast<const XTamberlaneParamRegistry&>(*copy->Clone());
    EXPECT_EQ(0.9f, clone.GetColourNoise());
}

// The colour noise missing, or stored as another type: the data holder's errors.
TEST(TamberlaneParamRegistry, RefusesAHolderWithoutAFloatColourNoise)
{
    // Only key 0 is set here, so reading the colour noise under key 1 must raise kNoSuchKey.
    const boost::shared_ptr<XDataHolder> missing = CreateDataHolder();
    missing->SetFloat(0, 0.1f);
    const boost::shared_ptr<XDataHolder> text = XTamberlaneParamRegistry().Describe();
    // Key 1 is overwritten with text, so reading it as a float must raise kTypeMismatch.
    text->SetString(1, "0.2");
    const struct
    {
        boost::shared_ptr<XDataHolder> holder;
        long code;
    } cases[] = {{missing, XDataHolderException::kNoSuchKey}, {text, XDataHolderException::kTypeMismatch}};
    for (const auto& c : cases)
        try
        {
            XTamberlaneParamRegistry registry(*c.holder);
            // Reached only when the constructor did not throw.
            ADD_FAILURE() << "no exception for code " << c.code;
        }
        catch (const XDataHolderException& failure)
        {
            // The exceptions are compared through their basic descriptions, built for the expected
            // code.
            EXPECT_EQ(XDataHolderException(c.code).GetBasicDescription(), failure.GetBasicDescription());
        }
}

TEST(TamberlanePlugin, NamesTheProductAndCreatesItsAlgorithm)
{
    XTamberlanePlugin plugin;
    EXPECT_EQ("Tamberlane", plugin.GetProductName());
    EXPECT_EQ("1.2.0", plugin.GetVersionString());
    EXPECT_FALSE(plugin.HasVersionSuffix());
    // The about text must begin with the thanks line and end with the product line.
    const std::string about = plugin.GetAboutText();
    const std::string productLine =
        "\n\nTamberlane helps correct noise ('grain', or 'fuzz') in photographs. For more information, see our website.";
    EXPECT_EQ(0u, about.find("Thanks for using a Pellucine product!"));
    // Asserted first so the substr below never starts past the end of the string.
    ASSERT_GT(about.size(), productLine.size());
    EXPECT_EQ(productLine, about.substr(about.size() - productLine.size()));
    // Both factories must return objects of the concrete algorithm and plugin types.
    EXPECT_TRUE(boost::dynamic_pointer_cast<XTamberlaneAlgorithm>(plugin.CreateAlgorithm()));
    EXPECT_TRUE(boost::dynamic_pointer_cast<XTamberlanePlugin>(CreatePlugin()));
}
} // namespace
