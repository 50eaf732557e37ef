/*
 * Checks the pixel-map conversions between the two depths and between grey and colour against
 * values recomputed in double precision. ExpectedConversion is the reference for each sample: it
 * takes a grey, luminance or same-plane source value, rescales it between the full scales 255 and
 * 32768, and truncates. ConvertPixelMap, MagnifyPixelMap and MergeByMask run on pattern-filled or
 * randomly filled TestImages whose rectangles only partly overlap. Every destination sample is
 * compared, and an identically built untouched image supplies the value each sample outside the
 * written area must keep. Modes 1 and 3 are the shallow grey and colour modes and 10 and 11 their
 * deep forms; any other mode must fail.
 */
#include <cstdint>
#include <iostream>
#include <random>
#include <vector>

#include "LocatedFailure.h"
#include "PixelsTestSupport.h"
#include "XIntegerDivision.h"

namespace
{
// Used only as float(kUpFactor), so the check multiplies by the single-precision value: 255 times
// it is 32768.0019, which truncates to 32768, and 1 times it truncates to 128.
const double kUpFactor = 128.50197;           // 32768/255 as a float: 128.501968383789...
// Exact in binary, so 32768 scales to exactly 255, while 32767 gives 254.99 and truncates to 254.
const double kDownFactor = 0.007781982421875; // 255/32768, exact

// Modes 3 and 11 are the colour modes whose planes 0, 1 and 2 feed Luminance; 1 and 10 are grey.
bool IsColour(int mode)
{
    return mode == 3 || mode == 11;
}

// Modes 10 and 11 use the full scale 32768, modes 1 and 3 use 255.
bool IsDeep(int mode)
{
    return mode == 10 || mode == 11;
}

double Luminance(unsigned r, unsigned g, unsigned b)
{
    // The float weights, widened to double, sum to 0.999876, so white 255, 255, 255 gives 254.97
    // and truncates to 254, not 255.
    return double(0.299148f) * r + double(0.586656f) * g + double(0.114072f) * b;
}

// The documented table of ConvertPixelMap, one destination sample at a time.
unsigned ExpectedConversion(const XPSPixelMap& source, int x, int y, int destinationMode, int plane)
{
    double value;
    // A grey source supplies its plane 0 to every destination plane; colour to grey takes the
    // luminance; colour to colour keeps the plane index.
    if (!IsColour(source.imageMode))
        value = GetSample(source, x, y, 0);
    else if (!IsColour(destinationMode))
        value = Luminance(GetSample(source, x, y, 0), GetSample(source, x, y, 1), GetSample(source, x, y, 2));
    else
        value = GetSample(source, x, y, plane);
    // Depth is rescaled after the grey or colour choice, so colour white 255 into mode 10 is
    // 254.968 times 128.50197, which truncates to 32763.
    if (IsDeep(source.imageMode) && !IsDeep(destinationMode))
        value *= kDownFactor;
    if (!IsDeep(source.imageMode) && IsDeep(destinationMode))
        value *= float(kUpFactor);
    // Values are never negative here, so the truncation of unsigned() acts as a floor.
    return unsigned(value);
}

// Random samples over the whole range of the source's depth, with its extremes.
void FillRandomly(const XPSPixelMap& map, std::mt19937& generator)
{
    const unsigned fullScale = IsDeep(map.imageMode) ? 32768 : 255;
    // The two draws above full scale fold onto the extremes: fullScale + 1 becomes 0 and fullScale
    // + 2 becomes fullScale (256 to 0 and 257 to 255 when shallow), so both ends turn up far more
    // often than uniform draws alone would give.
    std::uniform_int_distribution<unsigned> sample(0, fullScale + 2);
    ForEachSample(map, [&](int x, int y, int z) {
        const unsigned drawn = sample(generator);
        SetSample(map, x, y, z, drawn > fullScale ? (drawn - fullScale - 1) * fullScale : drawn);
    });
}

TEST(PixelsModeConversion, AllSixteenModePairsFollowTheTable)
{
    // The fixed seed is printed with the output so a failing run can be repeated.
    const std::uint32_t seed = 777u;
    std::cout << "random seed " << seed << std::endl;
    std::mt19937 generator(seed);
    // The sixteen pairs draw from one generator in turn, so each pair's random data depends on the
    // loop order.
    for (int sourceMode : {1, 3, 10, 11})
        for (int destinationMode : {1, 3, 10, 11})
        {
            SCOPED_TRACE(testing::Message() << sourceMode << " -> " << destinationMode);
            // The source {-3, -2, 37, 30} and destination {-5, 0, 30, 40} overlap in {-3, 0, 30,
            // 30}, the rectangle the returned map must report.
            TestImage source(XMathRect{-3, -2, 37, 30}, sourceMode);
            FillRandomly(source.Map(), generator);
            TestImage destination(XMathRect{-5, 0, 30, 40}, destinationMode);
            // Built exactly like destination, so it holds the pattern destination had before the
            // call and is the reference outside the overlap.
            TestImage untouched(XMathRect{-5, 0, 30, 40}, destinationMode);
            const XPSPixelMap written = ConvertPixelMap(source.Map(), destination.Map());
            EXPECT_EQ((XMathRect{-3, 0, 30, 30}), written.GetRect());
            EXPECT_EQ(destinationMode, written.imageMode);
            ForEachSample(destination.Map(), [&](int x, int y, int z) {
                const bool inside = x >= -3 && x < 30 && y >= 0 && y < 30;
                const unsigned expected = inside ? ExpectedConversion(source.Map(), x, y, destinationMode, z)
                                                 : GetSample(untouched.Map(), x, y, z);
                ASSERT_EQ(expected, GetSample(destination.Map(), x, y, z)) << x << "," << y << "," << z;
            });
        }
}

// One single-pixel case: every sample of a sourceMode pixel set to sample must become expected in
// every plane of destinationMode.
struct DepthRow
{
    int sourceMode;
    unsigned sample;
    int destinationMode;
    unsigned expected;
};

TEST(PixelsModeConversion, DepthAndGreyExamples)
{
    // Each expectation follows from the constants above: 32767 to grey is 254.99, giving 254; 128
    // is 0.996, giving 0; colour 1 into mode 11 is 128.50, giving 128.
    const DepthRow rows[] = {{10, 32768, 1, 255}, {10, 32767, 1, 254}, {10, 128, 1, 0},  {1, 255, 10, 32768},
                             {1, 1, 10, 128},     {1, 0, 10, 0},       {3, 255, 1, 254}, {3, 255, 10, 32763},
                             {11, 32768, 3, 255}, {3, 1, 11, 128}};
    for (const DepthRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.sourceMode << ": " << row.sample << " -> " << row.destinationMode);
        TestImage source(XMathRect{0, 0, 1, 1}, row.sourceMode);
        ForEachSample(source.Map(), [&](int x, int y, int z) { SetSample(source.Map(), x, y, z, row.sample); });
        TestImage destination(XMathRect{0, 0, 1, 1}, row.destinationMode);
        ConvertPixelMap(source.Map(), destination.Map());
        ForEachSample(destination.Map(),
                      [&](int x, int y, int z) { EXPECT_EQ(row.expected, GetSample(destination.Map(), x, y, z)); });
    }
}

TEST(PixelsModeConversion, ModesOtherThanTheFourAcceptedFail)
{
    // Mode 4 is not among the four accepted modes, and each entry point given it as source or
    // destination must fail an assertion located in this file.
    const std::string file = "XPSPixelMapFunctions.cpp";
    TestImage cmyk(XMathRect{0, 0, 2, 2}, 4);
    TestImage grey(XMathRect{0, 0, 2, 2}, 1);
    TestImage colour(XMathRect{0, 0, 2, 2}, 11);
    EXPECT_ASSERTION_IN(ConvertPixelMap(grey.Map(), cmyk.Map()), file);
    EXPECT_ASSERTION_IN(ConvertPixelMap(cmyk.Map(), grey.Map()), file);
    EXPECT_ASSERTION_IN(CopyPixelMapToWordRaster(cmyk.Map(), colour.Map().GetPlane16().Plane(0)), file);
    EXPECT_ASSERTION_IN(ConvertPixelMap(cmyk.Map(), colour.Map()), file);
    EXPECT_ASSERTION_IN(ConvertToRGB16(cmyk.Map(), colour.Map().GetPlane16()), file);
}

// Every destination pixel (X, Y) holds source pixel (floor(X / fx), floor(Y / fy))
// when that exists, converted to the destination's mode; the others keep their values.
TEST(PixelsModeConversion, MagnificationRepeatsEachPixel)
{
    // Several rows have negative coordinates, where the floor division below matters.
    struct Row
    {
        XMathRect source;
        XMathRect destination;
        int fx, fy;
        int sourceMode, destinationMode;
    } rows[] = {
        {{0, 0, 2, 2}, {0, 0, 8, 8}, 4, 4, 1, 1},        {{0, 0, 2, 2}, {-3, -2, 12, 11}, 4, 4, 3, 3},
        {{-3, -2, 4, 3}, {-13, -7, 9, 12}, 3, 2, 11, 3}, {{-5, 1, 0, 6}, {-20, 0, 3, 20}, 4, 3, 10, 11},
        {{1, -4, 9, 2}, {0, -10, 30, 8}, 1, 1, 11, 3},   {{-2, -2, 2, 2}, {-9, -9, 9, 9}, 2, 5, 3, 10},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.fx << "x" << row.fy << " " << row.sourceMode << "->"
                                        << row.destinationMode);
        TestImage source(row.source, row.sourceMode);
        TestImage destination(row.destination, row.destinationMode);
        TestImage untouched(row.destination, row.destinationMode);
        MagnifyPixelMap(source.Map(), destination.Map(), row.fx, row.fy);
        ForEachSample(destination.Map(), [&](int x, int y, int z) {
            // In the third row x = -10 with fx = 3 gives -4, outside the source's x0 = -3;
            // truncating division would give -3 and wrongly expect a source pixel.
            const int u = FloorDivide(x, row.fx);
            const int v = FloorDivide(y, row.fy);
            const bool exists = u >= row.source.x0 && u < row.source.x1 && v >= row.source.y0 && v < row.source.y1;
            const unsigned expected = exists ? ExpectedConversion(source.Map(), u, v, row.destinationMode, z)
                                             : GetSample(untouched.Map(), x, y, z);
            ASSERT_EQ(expected, GetSample(destination.Map(), x, y, z)) << x << "," << y << "," << z;
        });
    }
}

// Over the mask's box a filtered sample is replaced by the unfiltered one
// (converted to the filtered depth) exactly where the mask byte is 0.
TEST(PixelsModeConversion, MergeByMaskChoosesByMaskByteZero)
{
    const std::uint32_t seed = 31337u;
    std::cout << "random seed " << seed << std::endl;
    std::mt19937 generator(seed);
    // Only 0 should select the unfiltered sample; 1, 128, 254 and 255 all keep the filtered one,
    // so the mask acts as a switch, not a weight.
    const unsigned char maskValues[] = {0, 1, 128, 254, 255};
    std::uniform_int_distribution<int> pick(0, 4);
    const int modePairs[][2] = {{3, 3}, {3, 11}, {11, 3}, {11, 11}, {1, 10}, {10, 1}, {1, 1}};
    for (const auto& modes : modePairs)
    {
        SCOPED_TRACE(testing::Message() << modes[0] << " <- " << modes[1]);
        TestImage filtered(XMathRect{-4, -3, 20, 15}, modes[0]);
        // Of the same mode as filtered; the ConvertPixelMap call below copies the random filtered
        // samples into it as a snapshot of what unreplaced samples must keep.
        TestImage before(XMathRect{-4, -3, 20, 15}, modes[0]);
        TestImage unfiltered(XMathRect{-6, -1, 18, 19}, modes[1]);
        FillRandomly(filtered.Map(), generator);
        ConvertPixelMap(filtered.Map(), before.Map());
        FillRandomly(unfiltered.Map(), generator);
        const XMathRect maskBox = {-5, -2, 16, 12};
        std::vector<unsigned char> maskBytes(maskBox.Width() * maskBox.Height());
        for (unsigned char& byte : maskBytes)
            byte = maskValues[pick(generator)];
        // The base pointer is moved back by x0 + y0 * width so that position (x0, y0) of the mask
        // box lands on maskBytes[0].
        const XBytePlane mask = {maskBytes.data() - (maskBox.x0 + maskBox.y0 * maskBox.Width()),
                                 {1, maskBox.Width()},
                                 {maskBox.x0, maskBox.y0},
                                 {maskBox.x1, maskBox.y1}};
        const XPSPixelMap result = MergeByMask(mask, filtered.Map(), unfiltered.Map());
        // The reported rectangle is filtered ∩ unfiltered, {-4, -1, 18, 15}, and is not also
        // clipped to the mask box {-5, -2, 16, 12}.
        EXPECT_EQ((XMathRect{-4, -1, 18, 15}), result.GetRect());
        ForEachSample(filtered.Map(), [&](int x, int y, int z) {
            const bool inMask = x >= maskBox.x0 && x < maskBox.x1 && y >= maskBox.y0 && y < maskBox.y1;
            const bool inUnfiltered = x >= -6 && x < 18 && y >= -1 && y < 19;
            const bool replaced = inMask && inUnfiltered && mask.At(x, y) == 0;
            double value = replaced ? GetSample(unfiltered.Map(), x, y, z) : GetSample(before.Map(), x, y, z);
            // A replaced sample is rescaled to the filtered depth as in ExpectedConversion; no
            // pair here mixes grey and colour.
            if (replaced && IsDeep(modes[1]) && !IsDeep(modes[0]))
                value *= kDownFactor;
            if (replaced && !IsDeep(modes[1]) && IsDeep(modes[0]))
                value *= float(kUpFactor);
            ASSERT_EQ(unsigned(value), GetSample(filtered.Map(), x, y, z)) << x << "," << y << "," << z;
        });
    }
}

TEST(PixelsModeConversion, MergeWithUniformMasks)
{
    unsigned char constant = 0;
    // Zero strides make every (x, y) in {0, 0, 4, 4} read the one byte constant, so assigning
    // constant changes the whole mask.
    const XBytePlane uniform = {&constant, {0, 0}, {0, 0}, {4, 4}};
    for (unsigned char value : {0, 1, 255})
    {
        constant = value;
        TestImage filtered(XMathRect{0, 0, 4, 4}, 3);
        TestImage unfiltered(XMathRect{0, 0, 4, 4}, 11);
        ForEachSample(filtered.Map(), [&](int x, int y, int z) { SetSample(filtered.Map(), x, y, z, 9); });
        MergeByMask(uniform, filtered.Map(), unfiltered.Map());
        ForEachSample(filtered.Map(), [&](int x, int y, int z) {
            // Mask 0 replaces every sample with the deep unfiltered one times 255/32768; masks 1
            // and 255 leave the 9 written above.
            const unsigned expected = value == 0 ? unsigned(GetSample(unfiltered.Map(), x, y, z) * kDownFactor) : 9;
            ASSERT_EQ(expected, GetSample(filtered.Map(), x, y, z));
        });
    }
    TestImage grey(XMathRect{0, 0, 4, 4}, 1);
    TestImage colour(XMathRect{0, 0, 4, 4}, 3);
    // A grey filtered map with a colour unfiltered map must fail.
    EXPECT_ASSERTION_IN(MergeByMask(uniform, grey.Map(), colour.Map()), "XPSPixelMapFunctions.cpp");
}
} // namespace
