// The noise-reduction deliverable run by the stand-in host on pictures whose expected
// results were computed independently with numpy (reference/make_reference.py).
#include <string>

#include <windows.h>

#include <gtest/gtest.h>

#include "DocumentComparison.h"
#include "FilterDialogRun.h"
#include "FilterHost.h"
#include "HostCodes.h"
#include "HostDocument.h"
#include "HostImageFile.h"
#include "PluginModule.h"
#include "PluginProperties.h"

namespace
{
const char* const kProduct = "Tamberlane";

// The strengths make_reference.py used, as the registry holds them.
const char* const kReferenceLuminanceNoise = "0.05";
const char* const kReferenceColourNoise = "0.4";

std::string ReferencePath(const std::string& name)
{
    return std::string(TAMBERLANE_REFERENCE_DIR) + "/" + name + ".png";
}

class TamberlaneThroughHost : public testing::Test
{
protected:
    void SetUp() override { ForgetSettings(); }

    void TearDown() override { ForgetSettings(); }

    // The strengths a user saved: floats as text under the keys "0" and "1".
    static void SaveSettings(const std::string& luminanceNoise, const std::string& colourNoise)
    {
        ::SaveSettings(kProduct, {{"0", luminanceNoise}, {"1", colourNoise}});
    }

    static void ForgetSettings() { ::ForgetSettings(kProduct); }

    // A Start without Parameters: no dialog, the saved strengths (or 0 and 0).
    static HostDocument Filtered(const HostDocument& input, const HostRunOptions& options = HostRunOptions())
    {
        HostDocument document = input;
        PluginModule plugin(TAMBERLANE_PLUGIN);
        FilterHost host(plugin, document);
        EXPECT_EQ(kPSNoErr, host.Run(options));
        EXPECT_TRUE(host.CapturedWindows().empty());
        return document;
    }
};

TEST_F(TamberlaneThroughHost, PropertyListNamesTheProduct)
{
    const PluginProperties properties = ReadPluginProperties(TAMBERLANE_PLUGIN);
    EXPECT_EQ("Tamberlane", properties.name);
    EXPECT_EQ("Pellucin Filters", properties.category);
}

class TamberlaneMatchesReference : public TamberlaneThroughHost, public testing::WithParamInterface<const char*>
{
};

// Every sample equals the numpy pyramid's: both follow the same single- and
// double-precision staging, so they agree to the bit.
TEST_P(TamberlaneMatchesReference, SampleForSample)
{
    SaveSettings(kReferenceLuminanceNoise, kReferenceColourNoise);
    const HostDocument input = ReadImageFile(ReferencePath(std::string("input_") + GetParam()));
    const HostDocument expected = ReadImageFile(ReferencePath(std::string("expected_") + GetParam()));
    const HostDocument result = Filtered(input);
    const XSampleDifference difference = CompareDocuments(result, expected, WholeDocument(input));
    EXPECT_EQ(0, difference.count) << "largest difference " << difference.largest;
    EXPECT_GT(CompareDocuments(result, input, WholeDocument(input)).count, 0) << "the strengths had no effect";
}

// With both strengths 0 (nothing saved) a grey image comes back up to the
// truncation of float rounding; a colour image's detail passes through the
// luminance/chrominance matrices, which move it by less than 0.001 of full scale.
TEST_P(TamberlaneMatchesReference, StrengthsZeroGiveTheImageBack)
{
    const HostDocument input = ReadImageFile(ReferencePath(std::string("input_") + GetParam()));
    const HostDocument result = Filtered(input);
    const int bound = input.Planes() == 1 ? 1 : 1 + int(0.001 * input.MaximumSample());
    EXPECT_LE(CompareDocuments(result, input, WholeDocument(input)).largest, bound);
}

INSTANTIATE_TEST_SUITE_P(Modes, TamberlaneMatchesReference, testing::Values("grey8", "grey16", "rgb8", "rgb16"));

// Moving the filter rectangle moves the tile grid, not the result: inside both
// rectangles the pixels agree, outside the shifted one the image is untouched.
TEST_F(TamberlaneThroughHost, AShiftedFilterRectangleGivesTheSamePixels)
{
    SaveSettings(kReferenceLuminanceNoise, kReferenceColourNoise);
    const HostDocument input = ReadImageFile(ReferencePath("input_rgb8"));
    const HostDocument whole = Filtered(input);
    HostRunOptions options;
    options.hasFilterRect = true;
    options.filterRect = {7, 13, int16_t(input.Height()), int16_t(input.Width() - 2)};
    const HostDocument shifted = Filtered(input, options);
    EXPECT_EQ(0, CompareDocuments(shifted, whole, options.filterRect).count);
    EXPECT_EQ(0, CompareDocuments(shifted, input, {0, 0, 7, int16_t(input.Width())}).count);
    EXPECT_EQ(0, CompareDocuments(shifted, input, {0, 0, int16_t(input.Height()), 13}).count);
}
} // namespace
