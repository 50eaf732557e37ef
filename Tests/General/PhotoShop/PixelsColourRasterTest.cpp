/*
 * Tests that move colour between a two-dimensional float colour raster and pixel maps of modes 3
 * and 11, the three-plane maps with 1- and 2-byte channels. Writing a raster into a map clamps
 * each component to the unit range, maps NaN to zero, and truncates after scaling to 255 or 32768.
 * Only pixels where the raster and the map overlap change. Reading copies plane z into component
 * z. One-plane maps, mode 9 and plane boxes that do not cover three planes all fail an assertion.
 */
#include <limits>

#include "LocatedFailure.h"
#include "PixelsTestSupport.h"

namespace
{
// A two-dimensional raster of XColour elements, each read here by component index 0 to 2.
typedef XLockedRasterBuffer<2, XColour> ColourRaster;

// One raster colour, with the samples it should give in a mode 3 map (bytes) and in a mode 11 map
// (words).
struct ColourRow
{
    XColour colour;
    unsigned bytes[3];
    unsigned words[3];
};

TEST(PixelsColourRaster, ComponentsAreClampedAndTruncated)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Worked values: 0.5 gives 127.5 truncated to 127 in bytes and exactly 16384 in words; 0.999
    // gives 254.745 → 254 and 32735.2 → 32735; 1.2 clamps to full scale, and -0.1 and NaN clamp to
    // 0.
    const ColourRow rows[] = {{{1.2f, 0.5f, -0.1f}, {255, 127, 0}, {32768, 16384, 0}},
                              {{nan, 1.0f, 0.999f}, {0, 255, 254}, {0, 32768, 32735}},
                              {{0.0f, 1e-9f, 0.25f}, {0, 0, 63}, {0, 0, 8192}}};
    for (const ColourRow& row : rows)
        for (int mode : {3, 11})
        {
            SCOPED_TRACE(testing::Message() << mode << ": " << row.colour[0]);
            // The raster covers x 2..3 and y 3..4, but the map ends at x 3 and y 4, so the only
            // pixel they share is (2, 3).
            ColourRaster raster(XMathRect{2, 3, 4, 5});
            for (int y = 3; y < 5; ++y)
                for (int x = 2; x < 4; ++x)
                    raster.At(x, y) = row.colour;
            TestImage image(XMathRect{0, 0, 3, 4}, mode);
            // A second image of the same rectangle and mode holds the samples the first one
            // started with, which is what every pixel outside the overlap must keep.
            TestImage untouched(XMathRect{0, 0, 3, 4}, mode);
            CopyColourRasterToPixelMap(MakeFloatRasterAccessor(raster), image.Map());
            ForEachSample(image.Map(), [&](int x, int y, int z) {
                const bool inside = x == 2 && y == 3;
                const unsigned expected = !inside     ? GetSample(untouched.Map(), x, y, z)
                                          : mode == 3 ? row.bytes[z]
                                                      : row.words[z];
                ASSERT_EQ(expected, GetSample(image.Map(), x, y, z)) << x << "," << y << "," << z;
            });
        }
}

TEST(PixelsColourRaster, ReadingAnRGBMapFillsComponentsFromPlanes)
{
    for (int mode : {3, 11})
    {
        TestImage image(XMathRect{-2, -1, 3, 2}, mode);
        ColourRaster raster(XMathRect{-2, -1, 3, 2});
        // The float box is a view of the raster's components, so filling it writes the raster,
        // with plane z going to component z.
        const XFloatBox components = ColourRasterAsFloatBox(MakeFloatRasterAccessor(raster));
        if (mode == 3)
            CopyByteBoxToFloat(image.Map().GetPlane8(), components);
        else
            CopyWordBoxToFloat(image.Map().GetPlane16(), components);
        // The 8-bit scale is the float reciprocal of 255 widened to double, so the expected value
        // rounds the same way as the product under test.
        const double scale = mode == 3 ? double(1.0f / 255.0f) : 1.0 / 32768.0;
        ForEachSample(image.Map(), [&](int x, int y, int z) {
            ASSERT_EQ(float(GetSample(image.Map(), x, y, z) * scale), raster.At(x, y)[z]);
        });
    }
}

TEST(PixelsColourRaster, GreyAndOtherMapsFail)
{
    ColourRaster raster(XMathRect{0, 0, 2, 2});
    for (int mode : {1, 10})
    {
        TestImage grey(XMathRect{0, 0, 2, 2}, mode);
        EXPECT_ASSERTION_IN(CopyColourRasterToPixelMap(MakeFloatRasterAccessor(raster), grey.Map()),
                            "XPSPixelMapFunctions.cpp");
    }
    // Mode 9 has three planes of 1 byte, as mode 3 does, yet it is still refused.
    TestImage lab(XMathRect{0, 0, 2, 2}, 9);
    EXPECT_ASSERTION_IN(CopyColourRasterToPixelMap(MakeFloatRasterAccessor(raster), lab.Map()),
                        "XPSPixelMapFunctions.cpp");
    TestImage rgb(XMathRect{0, 0, 2, 2}, 3);
    // Shrinking the plane range to 0..2 leaves a box that still points into a three-plane map but
    // describes only two planes.
    XByteBox twoPlanes = rgb.Map().GetPlane8();
    twoPlanes.high[2] = 2;
    EXPECT_ASSERTION_IN(WriteColourToRGB8(ColourRasterAsFloatBox(MakeFloatRasterAccessor(raster)), twoPlanes),
                        "XColourSpaceConversions.h");
}
} // namespace
