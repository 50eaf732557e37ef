/*
 * Tests conversions between single float planes and pixel maps. In one direction a sample is
 * scaled onto the unit range, or for three-plane maps a weighted luminance is taken. In the other
 * direction values are scaled back to 255 or 32768, either clamped first or kept to their low
 * bits. For colour maps, writing a luminance moves all three channels by one shared amount,
 * limited so that no channel leaves its range. Two tests check this against a reference
 * computation, and two more check that writing back an unchanged luminance gives back the original
 * samples. Modes other than 1, 3, 10 and 11, and plane boxes that do not cover three planes, must
 * fail an assertion.
 */
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>

#include "LocatedFailure.h"
#include "PixelsTestSupport.h"

namespace
{
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

// Reads every sample value of one depth through a float plane and writes it back.
template <int Mode>
void ExpectGreyRoundTripIsExact(unsigned fullScale)
{
    // One column per sample value, so every value from 0 to full scale is read and written back
    // once.
    const int width = int(fullScale) + 1;
    TestImage image(XMathRect{0, 0, width, 1}, Mode);
    for (int x = 0; x < width; ++x)
        SetSample(image.Map(), x, 0, 0, unsigned(x));
    // -1 is a sentinel outside the unit range, so any float the read leaves unwritten would spoil
    // the round trip.
    TestRaster plane(XMathRect{0, 0, width, 1}, -1.0f);
    CopyPixelMapToFloatRaster(image.Map(), plane.View());
    // The map is overwritten before the write-back, so the check passes only if the write-back
    // really stores every value.
    for (int x = 0; x < width; ++x)
        SetSample(image.Map(), x, 0, 0, 12345 % (fullScale + 1));
    CopyFloatRasterToPixelMap(plane.View(), image.Map());
    for (int x = 0; x < width; ++x)
        ASSERT_EQ(unsigned(x), GetSample(image.Map(), x, 0, 0));
}

TEST(PixelsFloat, GreyRoundTripsAreExactOverTheWholeRange)
{
    ExpectGreyRoundTripIsExact<1>(255);
    ExpectGreyRoundTripIsExact<10>(32768);
}

struct ReadRow
{
    int mode;
    unsigned sample;
    float expected;
};

TEST(PixelsFloat, GreySamplesReadOnTheUnitScale)
{
    // The 8-bit expectation multiplies in double by the float reciprocal of 255 widened to double.
    // 1 in 16-bit mode reads as exactly 1/32768.
    const ReadRow rows[] = {{1, 0, 0.0f},      {1, 255, 1.0f},    {1, 51, float(51 * double(1.0f / 255.0f))},
                            {10, 32768, 1.0f}, {10, 16384, 0.5f}, {10, 1, 1.0f / 32768.0f}};
    for (const ReadRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.mode << ": " << row.sample);
        TestImage image(XMathRect{0, 0, 1, 1}, row.mode);
        SetSample(image.Map(), 0, 0, 0, row.sample);
        TestRaster plane(XMathRect{0, 0, 1, 1}, -1.0f);
        CopyPixelMapToFloatRaster(image.Map(), plane.View());
        EXPECT_EQ(row.expected, plane.At(0, 0));
    }
}

// The value written, the sample the clamping write leaves, and the sample the plane copier leaves
// when it keeps the low bits of the truncated product.
struct WriteRow
{
    int mode;
    float value;
    unsigned clamped;
    unsigned wrapped;
};

TEST(PixelsFloat, GreyWritesTruncateClampedOrKeepLowBits)
{
    // Worked wrap values: -0.2·255 = -51 → 256 − 51 = 205; 1.7·255 = 433.5 → 433 − 256 = 177;
    // -0.5·255 → -127 → 129; 2.5·32768 = 81920 → 81920 − 65536 = 16384; -0.5·32768 → 65536 − 16384
    // = 49152.
    const WriteRow rows[] = {
        {1, 1.0f, 255, 255},
        {1, 0.999f, 254, 254},
        {1, -0.2f, 0, 205},
        {1, 1.7f, 255, 177},
        {1, 1.02f, 255, 4},
        {1, -0.5f, 0, 129},
        {1, kNaN, 0, 0},
        {1, kInfinity, 255, 0},
        {1, -kInfinity, 0, 0},
        {10, 1.0f, 32768, 32768},
        {10, 0.5f, 16384, 16384},
        {10, 1.5f, 32768, 49152},
        {10, -0.5f, 0, 49152},
        {10, kNaN, 0, 0},
        {10, 2.5f, 32768, 16384},
        {10, 0.99999f, 32767, 32767},
        // Products outside the 32-bit integer range keep the low bits of the true integer.
        {1, 1e7f, 255, 128},
        {1, -1e7f, 0, 128},
        {1, 123456789.0f, 255, 232},
        {10, 70000.5f, 32768, 16384},
        {10, -70001.0f, 0, 32768},
    };
    for (const WriteRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.mode << ": " << row.value);
        TestImage image(XMathRect{0, 0, 1, 1}, row.mode);
        TestRaster plane(XMathRect{0, 0, 1, 1}, row.value);
        CopyFloatRasterToPixelMap(plane.View(), image.Map());
        EXPECT_EQ(row.clamped, GetSample(image.Map(), 0, 0, 0));
        // The plane copiers skip clamping, so their result for the same float differs from the
        // map-level write wherever the product is out of range.
        if (row.mode == 1)
            CopyFloatToBytePlane(plane.View(), image.Map().GetPlane8().Plane(0));
        else
            CopyFloatToWordPlane(plane.View(), image.Map().GetPlane16().Plane(0));
        EXPECT_EQ(row.wrapped, GetSample(image.Map(), 0, 0, 0));
    }
}

// Only the overlap of the float box and the map is converted, in both directions.
TEST(PixelsFloat, ConversionsTouchOnlyTheOverlap)
{
    // The first box overlaps the map in x 0..3 and y 2..4. The second box lies wholly outside it,
    // so that pass must change nothing.
    for (const XMathRect& box : {XMathRect{-3, 2, 4, 9}, XMathRect{20, 20, 25, 22}})
    {
        TestImage image(XMathRect{0, 0, 6, 5}, 1);
        TestImage original(XMathRect{0, 0, 6, 5}, 1);
        // -7 marks the float cells that the read must leave alone.
        TestRaster plane(box, -7.0f);
        CopyPixelMapToFloatRaster(image.Map(), plane.View());
        const XMathRect overlap = IntersectRect(box, image.Map().GetRect());
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x)
            {
                const bool inside = x >= overlap.x0 && x < overlap.x1 && y >= overlap.y0 && y < overlap.y1;
                const float expected = inside ? float(GetSample(image.Map(), x, y, 0) * double(1.0f / 255.0f)) : -7.0f;
                ASSERT_EQ(expected, plane.At(x, y));
                // Zeroing each cell makes the write-back easy to see: overlap samples become 0,
                // and every other sample must match the untouched copy.
                plane.At(x, y) = 0.0f;
            }
        CopyFloatRasterToPixelMap(plane.View(), image.Map());
        ForEachSample(image.Map(), [&](int x, int y, int z) {
            const bool inside = x >= overlap.x0 && x < overlap.x1 && y >= overlap.y0 && y < overlap.y1;
            ASSERT_EQ(inside ? 0u : GetSample(original.Map(), x, y, z), GetSample(image.Map(), x, y, z));
        });
    }
}

struct WriteBackRow
{
    int mode;
    unsigned red, green, blue;
    float luminance;
    unsigned newRed, newGreen, newBlue;
};

TEST(PixelsFloat, LuminanceWriteBackMovesAllChannelsWithinTheirHeadroom)
{
    // Row 6 works out to floor(100 + 27.51) = 127 for each channel. In the row with 255, 0, 0 the
    // headroom is 0 both up and down, so nothing moves.
    const WriteBackRow rows[] = {
        {3, 200, 100, 50, 1.0f, 255, 155, 105}, // d = 130.8 limited to up = 55
        {3, 10, 20, 30, 0.0f, 0, 10, 20},       // d limited to down = -10
        {11, 32768, 0, 0, 0.9f, 32768, 0, 0},   // up = down = 0
        {11, 32768, 0, 0, 0.1f, 32768, 0, 0},
        {3, 255, 0, 0, 0.5f, 255, 0, 0},
        {3, 100, 100, 100, 0.5f, 127, 127, 127},           // d = 127.5 - 99.9876
        {11, 1000, 2000, 3000, 0.5f, 15569, 16569, 17569}, // d = 16384 - 1814.676
    };
    for (const WriteBackRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.red << "," << row.green << "," << row.blue << " to " << row.luminance);
        TestImage image(XMathRect{0, 0, 1, 1}, row.mode);
        SetSample(image.Map(), 0, 0, 0, row.red);
        SetSample(image.Map(), 0, 0, 1, row.green);
        SetSample(image.Map(), 0, 0, 2, row.blue);
        TestRaster plane(XMathRect{0, 0, 1, 1}, row.luminance);
        CopyFloatRasterToPixelMap(plane.View(), image.Map());
        EXPECT_EQ(row.newRed, GetSample(image.Map(), 0, 0, 0));
        EXPECT_EQ(row.newGreen, GetSample(image.Map(), 0, 0, 1));
        EXPECT_EQ(row.newBlue, GetSample(image.Map(), 0, 0, 2));
    }
}

// The write-back computed independently: float32 weights, float64 products,
// old luminance stored as float32, a change below 1/1000 of a unit ignored,
// the change limited by the headroom, then floor.
unsigned ReferenceWriteBack(unsigned channel, unsigned red, unsigned green, unsigned blue, float luminance,
                            double fullScale)
{
    // The expected value is built in the same order the comment above lists: the old luminance
    // rounded to float, the change in double, and a floor at the end.
    const double weighted = double(0.299148f) * red + double(0.586656f) * green + double(0.114072f) * blue;
    const float oldLuminance = static_cast<float>(weighted);
    double change = fullScale * luminance - oldLuminance;
    if (std::abs(change) < 0.001)
        change = 0.0;
    const double lowest = std::min(red, std::min(green, blue));
    const double highest = std::max(red, std::max(green, blue));
    // The change is bounded below by the darkest channel and above by the room left in the
    // brightest one, so all three channels stay in 0..full scale.
    change = std::min(std::max(change, -lowest), fullScale - highest);
    return unsigned(std::floor(channel + change));
}

template <int Mode>
void ExpectWriteBackMatchesReference(std::mt19937& generator, unsigned fullScale)
{
    const int width = 64, height = 64;
    TestImage image(XMathRect{0, 0, width, height}, Mode);
    TestRaster plane(XMathRect{0, 0, width, height}, 0.0f);
    std::uniform_int_distribution<unsigned> sample(0, fullScale);
    // Targets from -0.2 to 1.2 include values that ask for more change than any pixel has room
    // for.
    std::uniform_real_distribution<float> luminance(-0.2f, 1.2f);
    std::uniform_int_distribution<int> choice(0, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // About one channel in four is forced to an end of the range (red to 0, green and blue
            // to full scale), so the headroom limits are hit often.
            for (int z = 0; z < 3; ++z)
                SetSample(image.Map(), x, y, z, choice(generator) == 0 ? (z == 0 ? 0 : fullScale) : sample(generator));
            plane.At(x, y) = luminance(generator);
        }
    TestImage before(XMathRect{0, 0, width, height}, Mode);
    // The samples are copied before the write so the reference sees the old pixel.
    ConvertPixelMap(image.Map(), before.Map());
    CopyFloatRasterToPixelMap(plane.View(), image.Map());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const unsigned r = GetSample(before.Map(), x, y, 0);
            const unsigned g = GetSample(before.Map(), x, y, 1);
            const unsigned b = GetSample(before.Map(), x, y, 2);
            const unsigned channels[3] = {r, g, b};
            for (int z = 0; z < 3; ++z)
                ASSERT_EQ(ReferenceWriteBack(channels[z], r, g, b, plane.At(x, y), fullScale),
                          GetSample(image.Map(), x, y, z))
                    << "pixel " << r << "," << g << "," << b << " luminance " << plane.At(x, y);
        }
}

TEST(PixelsFloat, ColourWriteBackMatchesAnIndependentComputation)
{
    const std::uint32_t seed = 20261212u;
    // The fixed seed is printed so that a failing run can be reproduced.
    std::cout << "random seed " << seed << std::endl;
    std::mt19937 generator(seed);
    for (int round = 0; round < 20; ++round)
    {
        ExpectWriteBackMatchesReference<3>(generator, 255);
        ExpectWriteBackMatchesReference<11>(generator, 32768);
    }
}

// Reading the luminance and writing it back unchanged must leave every pixel
// as it was: all 2^24 8-bit colours, and 16-bit colours at random and at the
// ends of the range.
TEST(PixelsFloat, UnchangedLuminanceLeavesEveryColourPixelUnchanged)
{
    TestImage image(XMathRect{0, 0, 256, 256}, 3);
    TestRaster plane(XMathRect{0, 0, 256, 256}, 0.0f);
    for (unsigned blue = 0; blue < 256; ++blue)
    {
        ForEachSample(image.Map(), [&](int x, int y, int z) {
            // Red follows x and green follows y, so the 256 passes over blue cover all 2^24
            // colours.
            SetSample(image.Map(), x, y, z, z == 0 ? x : z == 1 ? y : blue);
        });
        CopyPixelMapToFloatRaster(image.Map(), plane.View());
        CopyFloatRasterToPixelMap(plane.View(), image.Map());
        ForEachSample(image.Map(), [&](int x, int y, int z) {
            ASSERT_EQ(unsigned(z == 0 ? x : z == 1 ? y : blue), GetSample(image.Map(), x, y, z)) << x << "," << y;
        });
    }

    const std::uint32_t seed = 4242u;
    std::cout << "random seed " << seed << std::endl;
    std::mt19937 generator(seed);
    std::uniform_int_distribution<unsigned> sample(0, 32768);
    const unsigned ends[] = {0, 1, 2, 16383, 16384, 32766, 32767, 32768};
    TestImage deep(XMathRect{0, 0, 512, 512}, 11);
    TestImage original(XMathRect{0, 0, 512, 512}, 11);
    TestRaster deepPlane(XMathRect{0, 0, 512, 512}, 0.0f);
    ForEachSample(deep.Map(), [&](int x, int y, int z) {
        // In row 0 each channel takes one of the 8 end values, chosen by a 3-bit field of x (bits
        // 6–8 for red, 3–5 for green, 0–2 for blue), so the 512 columns cover every combination.
        // For x = 83 this gives ends 1, 2 and 16383.
        const unsigned value = y == 0 ? ends[(x >> (3 * (2 - z))) & 7] : sample(generator);
        SetSample(deep.Map(), x, y, z, value);
        SetSample(original.Map(), x, y, z, value);
    });
    CopyPixelMapToFloatRaster(deep.Map(), deepPlane.View());
    CopyFloatRasterToPixelMap(deepPlane.View(), deep.Map());
    ForEachSample(deep.Map(), [&](int x, int y, int z) {
        ASSERT_EQ(GetSample(original.Map(), x, y, z), GetSample(deep.Map(), x, y, z)) << x << "," << y;
    });
}

TEST(PixelsFloat, LuminanceReadUsesTheWeightsInDouble)
{
    struct Row
    {
        int mode;
        unsigned red, green, blue;
    } rows[] = {{3, 255, 255, 255}, {3, 200, 100, 50}, {3, 1, 0, 0}, {11, 32768, 32768, 32768}, {11, 1234, 30000, 7}};
    for (const Row& row : rows)
    {
        TestImage image(XMathRect{0, 0, 1, 1}, row.mode);
        SetSample(image.Map(), 0, 0, 0, row.red);
        SetSample(image.Map(), 0, 0, 1, row.green);
        SetSample(image.Map(), 0, 0, 2, row.blue);
        TestRaster plane(XMathRect{0, 0, 1, 1}, -1.0f);
        CopyPixelMapToFloatRaster(image.Map(), plane.View());
        const double scale = row.mode == 3 ? double(1.0f / 255.0f) : 1.0 / 32768.0;
        // The expectation widens each float weight to double before multiplying, then scales and
        // rounds once to float.
        const double y = double(0.299148f) * row.red + double(0.586656f) * row.green + double(0.114072f) * row.blue;
        EXPECT_EQ(float(y * scale), plane.At(0, 0));
    }
    // White is 254.968 sample units: its luminance stays below 1.
    TestImage white(XMathRect{0, 0, 1, 1}, 3);
    ForEachSample(white.Map(), [&](int x, int y, int z) { SetSample(white.Map(), x, y, z, 255); });
    TestRaster plane(XMathRect{0, 0, 1, 1}, -1.0f);
    CopyPixelMapToFloatRaster(white.Map(), plane.View());
    EXPECT_NEAR(0.999876, plane.At(0, 0), 1e-6);
}

TEST(PixelsFloat, FloatPlaneToAllPlanesWritesEqualPlanes)
{
    for (int mode : {1, 3, 10, 11})
    {
        SCOPED_TRACE(mode);
        TestImage image(XMathRect{0, 0, 4, 3}, mode);
        TestRaster plane(XMathRect{0, 0, 4, 3}, 0.0f);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                plane.At(x, y) = 0.3f * float(x) - 0.1f * float(y);
        CopyFloatPlaneToAllPlanes(plane.View(), image.Map());
        const unsigned fullScale = XPSPixelMap::GetBytesPerChannel(mode) == 1 ? 255 : 32768;
        ForEachSample(image.Map(), [&](int x, int y, int z) {
            const float v = plane.At(x, y);
            const unsigned expected = v <= 0.0f ? 0 : v >= 1.0f ? fullScale : unsigned(double(fullScale) * v);
            ASSERT_EQ(expected, GetSample(image.Map(), x, y, z));
        });
    }
}

TEST(PixelsFloat, SetLuminanceToHalf)
{
    // In a one-plane map the call must leave every sample as it was.
    TestImage grey(XMathRect{0, 0, 3, 3}, 1);
    TestImage greyBefore(XMathRect{0, 0, 3, 3}, 1);
    SetLuminanceToHalf(grey.Map());
    ForEachSample(grey.Map(), [&](int x, int y, int z) {
        ASSERT_EQ(GetSample(greyBefore.Map(), x, y, z), GetSample(grey.Map(), x, y, z));
    });

    struct Row
    {
        unsigned before[3];
        unsigned after[3];
    } rows[] = {{{200, 100, 50}, {203, 103, 53}},
                {{255, 255, 255}, {127, 127, 127}},
                {{0, 0, 0}, {127, 127, 127}},
                {{255, 0, 0}, {255, 0, 0}}};
    for (const Row& row : rows)
    {
        // A one-pixel map at negative coordinates checks that the call works outside the origin.
        TestImage image(XMathRect{5, -2, 6, -1}, 3);
        for (int z = 0; z < 3; ++z)
            SetSample(image.Map(), 5, -2, z, row.before[z]);
        SetLuminanceToHalf(image.Map());
        for (int z = 0; z < 3; ++z)
            EXPECT_EQ(row.after[z], GetSample(image.Map(), 5, -2, z)) << row.before[0] << " plane " << z;
    }
}

TEST(PixelsFloat, ModesOtherThanTheFourAcceptedFail)
{
    // Each of the five entry points must refuse these modes on its own.
    for (int mode : {4, 9, 12, 13})
    {
        SCOPED_TRACE(mode);
        TestImage image(XMathRect{0, 0, 2, 2}, mode);
        TestRaster plane(XMathRect{0, 0, 2, 2}, 0.5f);
        const std::string file = "XPSPixelMapFunctions.cpp";
        EXPECT_ASSERTION_IN(CopyPixelMapToFloatRaster(image.Map(), plane.View()), file);
        EXPECT_ASSERTION_IN(CopyFloatRasterToPixelMap(plane.View(), image.Map()), file);
        EXPECT_ASSERTION_IN(WriteTileBack(plane.View(), image.Map()), file);
        EXPECT_ASSERTION_IN(CopyFloatPlaneToAllPlanes(plane.View(), image.Map()), file);
        EXPECT_ASSERTION_IN(SetLuminanceToHalf(image.Map()), file);
    }
}

TEST(PixelsFloat, WriteBackNeedsExactlyThreePlanes)
{
    TestImage image(XMathRect{0, 0, 2, 2}, 3);
    TestRaster plane(XMathRect{0, 0, 2, 2}, 0.5f);
    XByteBox twoPlanes = image.Map().GetPlane8();
    // The plane range now covers only planes 0 and 1.
    twoPlanes.high[2] = 2;
    EXPECT_ASSERTION_IN(ApplyLuminanceToRGB8(plane.View(), twoPlanes), "XColourSpaceConversions.h");
    // The luminance read takes planes 0, 1 and 2 whatever the plane box says.
    TestRaster fromTwo(XMathRect{0, 0, 2, 2}, -1.0f);
    TestRaster fromThree(XMathRect{0, 0, 2, 2}, -1.0f);
    LuminanceFromRGB8(twoPlanes, fromTwo.View());
    LuminanceFromRGB8(image.Map().GetPlane8(), fromThree.View());
    EXPECT_EQ(fromThree.At(1, 1), fromTwo.At(1, 1));
}
} // namespace
