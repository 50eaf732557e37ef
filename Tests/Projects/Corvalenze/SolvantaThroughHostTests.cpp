// The blur-synthesis deliverable run by the stand-in host: without noise against pictures whose expected
// results were computed independently with numpy (reference/make_reference.py), with noise by the noise's
// statistics and by how the noise is laid over the tiles.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "HostCodes.h"
#include "OpticsFilterTestSupport.h"
#include "PluginProperties.h"

namespace
{
const PSRect kReferenceFilterRect = {29, 37, 190, 251}; // top, left, bottom, right (make_reference.py)
// The default Blur: the disc of 3.25 pixels, whose tiles are 256 x 256 around cores of 190 x 190.
const int kCore = 190;

std::string PicturePath(const std::string& name)
{
    return std::string(OPTICS_REFERENCE_DIR) + "/" + name + ".png";
}

std::string ExpectedPath(const std::string& name)
{
    return std::string(SOLVANTA_REFERENCE_DIR) + "/" + name + ".png";
}

struct SolvantaProduct
{
    static constexpr const char* kName = "Solvanta";
    static constexpr const char* kPlugin = SOLVANTA_PLUGIN;
};

class SolvantaThroughHost : public XOpticsFilterThroughHost<SolvantaProduct>
{
protected:
    static void SaveNoise(const std::string& noise) { SaveSettings("3.25", "0", noise); }
};

TEST_F(SolvantaThroughHost, PropertyListNamesTheProduct)
{
    const PluginProperties properties = ReadPluginProperties(SolvantaProduct::kPlugin);
    EXPECT_EQ(SolvantaProduct::kName, std::string(properties.name));
    EXPECT_EQ("Pellucin Filters", properties.category);
}

struct ReferenceCase
{
    const char* mode;
    const char* expected;
    XExifSource exif;
};

class SolvantaMatchesReference : public SolvantaThroughHost, public testing::WithParamInterface<ReferenceCase>
{
};

// The transforms run in single precision, the reference in double: a truncation may flip by one level.
TEST_P(SolvantaMatchesReference, EveryPlaneBlurred)
{
    const ReferenceCase c = GetParam();
    SaveNoise("0");
    const HostDocument input = ReadReferencePicture(PicturePath(std::string("input_") + c.mode), c.exif);
    const HostDocument expected =
        ReadReferencePicture(ExpectedPath(std::string("expected_") + c.mode + "_" + c.expected), XExifSource::kNone);
    const HostDocument result = Filtered(input);
    const XSampleDifference difference = CompareDocuments(expected, result, WholeDocument(input));
    EXPECT_LE(difference.largest, 1) << difference.count << " samples differ";
    EXPECT_GT(CompareDocuments(input, result, WholeDocument(input)).count, 0) << "nothing was blurred";
}

INSTANTIATE_TEST_SUITE_P(Models, SolvantaMatchesReference,
                         testing::Values(ReferenceCase{"grey8", "disc", XExifSource::kNone},
                                         ReferenceCase{"grey16", "disc", XExifSource::kNone},
                                         ReferenceCase{"rgb8", "disc", XExifSource::kNone},
                                         ReferenceCase{"rgb16", "disc", XExifSource::kNone},
                                         ReferenceCase{"grey8", "exif", XExifSource::kBlock}),
                         [](const testing::TestParamInfo<ReferenceCase>& info) {
                             return std::string(info.param.mode) + "_" + info.param.expected;
                         });

TEST_F(SolvantaThroughHost, HonoursTheFilterRectangle)
{
    SaveNoise("0");
    const HostDocument input = ReadReferencePicture(PicturePath("input_rgb8"), XExifSource::kNone);
    HostRunOptions options;
    options.hasFilterRect = true;
    options.filterRect = kReferenceFilterRect;
    const HostDocument result = Filtered(input, options);
    const HostDocument expected = ReadReferencePicture(ExpectedPath("expected_rgb8_rect"), XExifSource::kNone);
    EXPECT_LE(CompareDocuments(expected, result, WholeDocument(input)).largest, 1);
    EXPECT_EQ(0, CompareDocuments(input, result, {0, 0, kReferenceFilterRect.top, int16_t(input.Width())}).count);
    EXPECT_EQ(0, CompareDocuments(input, result, {0, 0, int16_t(input.Height()), kReferenceFilterRect.left}).count);
}

// The blur of a constant is the constant: every pixel comes out alike (one level below at most, where the
// point-spread function's float sum falls short of 1 and the write truncates).
TEST_F(SolvantaThroughHost, AConstantImageStaysConstantWithoutNoise)
{
    SaveNoise("0");
    for (int bytes : {1, 2})
    {
        const HostDocument input = UniformDocument(300, 220, 3, bytes, bytes == 1 ? 120 : 16384);
        const HostDocument result = Filtered(input);
        const HostDocument uniform = UniformDocument(300, 220, 3, bytes, result.Sample(0, 0, 0));
        EXPECT_EQ(0, CompareDocuments(uniform, result, WholeDocument(input)).count);
        EXPECT_LE(CompareDocuments(input, result, WholeDocument(input)).largest, 1);
    }
}

// Noise amounts at or below 1e-5 add nothing; the next float above it does. On a 16-bit constant its
// grain (a third of a level) shows in the truncated samples.
TEST_F(SolvantaThroughHost, NoiseAboveTheSmallestAmountOnly)
{
    const HostDocument input = UniformDocument(200, 200, 1, 2, 16384);
    SaveNoise("0");
    const HostDocument clean = Filtered(input);
    SaveNoise("1e-05");
    EXPECT_EQ(0, CompareDocuments(clean, Filtered(input), WholeDocument(input)).count);
    SaveNoise("1.00000008e-05");
    EXPECT_GT(CompareDocuments(clean, Filtered(input), WholeDocument(input)).count, 1000);
}

// The noise is added to the luminance: R, G and B move alike (all take the floor of one change, except
// where a channel's headroom ends it), the change has mean 0 and the standard deviation of the Noise amount.
TEST_F(SolvantaThroughHost, NoiseChangesTheLuminanceOnly)
{
    const HostDocument input = ReadReferencePicture(PicturePath("input_rgb16"), XExifSource::kNone);
    SaveNoise("0");
    const HostDocument clean = Filtered(input);
    SaveNoise("0.01");
    const HostDocument noisy = Filtered(input);

    double sum = 0.0, squares = 0.0;
    long count = 0;
    for (int y = 0; y < input.Height(); ++y)
        for (int x = 0; x < input.Width(); ++x)
        {
            const int change = int(noisy.Sample(x, y, 0)) - int(clean.Sample(x, y, 0));
            bool limited = false;
            for (int plane = 0; plane < 3; ++plane)
                limited = limited || noisy.Sample(x, y, plane) == 0 || noisy.Sample(x, y, plane) == 32768;
            if (limited)
                continue;
            for (int plane = 1; plane < 3; ++plane)
                ASSERT_EQ(change, int(noisy.Sample(x, y, plane)) - int(clean.Sample(x, y, plane))) << x << ", " << y;
            sum += change / 32768.0;
            squares += (change / 32768.0) * (change / 32768.0);
            ++count;
        }
    ASSERT_GT(count, long(input.Width()) * input.Height() * 9 / 10);
    const double mean = sum / count;
    EXPECT_NEAR(0.0, mean, 0.001);
    EXPECT_NEAR(0.01, std::sqrt(squares / count - mean * mean), 0.0005);
}

// Every tile of one size takes the same noise: the first w x h values of one raster, in row order. On a
// constant grey the change of tile (1, 0) repeats that of tile (0, 0), and the 20-pixel-wide tile (2, 0) takes
// the same run of values laid into rows of 20.
TEST_F(SolvantaThroughHost, TilesOfOneSizeTakeTheSameNoise)
{
    const HostDocument input = UniformDocument(2 * kCore + 20, kCore, 1, 2, 16384);
    SaveNoise("0");
    const HostDocument clean = Filtered(input);
    SaveNoise("0.01");
    const HostDocument noisy = Filtered(input);
    const auto change = [&](int x, int y) { return int(noisy.Sample(x, y, 0)) - int(clean.Sample(x, y, 0)); };

    int largest = 0, nonZero = 0;
    for (int y = 0; y < kCore; ++y)
        for (int x = 0; x < kCore; ++x)
        {
            largest = std::max(largest, std::abs(change(x, y) - change(x + kCore, y)));
            nonZero += change(x, y) != 0;
        }
    EXPECT_LE(largest, 1);
    EXPECT_GT(nonZero, kCore * kCore / 2);
    largest = 0;
    for (int k = 0; k < 20 * kCore; ++k)
        largest = std::max(largest, std::abs(change(2 * kCore + k % 20, k / 20) - change(k % kCore, k / kCore)));
    EXPECT_LE(largest, 1);
}
} // namespace

// A picture inside one tile core (190 pixels with the default blur) is one tile: the run's bar has one step,
// and inside it the planes' bar has two per plane, after reading the plane and after blurring it, each
// reported in thousandths of the whole and followed by an abort check. A cancel answered at any of these
// checks, between two planes too, ends the run with result 1 and leaves the document as it was.
TEST_F(SolvantaThroughHost, EveryPlaneReportsItsProgressAndACancelBetweenPlanesStopsTheRun)
{
    using Progress = std::vector<std::pair<int32_t, int32_t>>;
    const struct
    {
        int planes;
        Progress reports;
        std::vector<int> cancelAt; // abort checks where a cancel falls between planes, and one inside
    } cases[] = {
        {3, {{166, 1000}, {333, 1000}, {500, 1000}, {666, 1000}, {833, 1000}, {1000, 1000}, {1000, 1000}}, {2, 4, 3}},
        {1, {{500, 1000}, {1000, 1000}, {1000, 1000}}, {1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.planes) + " planes");
        const HostDocument input = UniformDocument(150, 120, c.planes, 1, 100);
        HostDocument document = input;
        FilterHost host(*plugin, document);
        ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions()));
        EXPECT_EQ(c.reports, host.Progress());
        EXPECT_EQ(int(c.reports.size()), host.Counters().abortChecks);

        for (int check : c.cancelAt)
        {
            HostDocument cancelled = input;
            FilterHost cancelling(*plugin, cancelled);
            HostRunOptions options;
            options.abortAfter = check;
            EXPECT_EQ(kPSReportedFailure, cancelling.Run(options)) << "cancel at check " << check;
            EXPECT_EQ(size_t(check), cancelling.Progress().size()) << "cancel at check " << check;
            EXPECT_EQ(0, CompareDocuments(input, cancelled, WholeDocument(input)).count) << "cancel at check " << check;
        }
    }
}
