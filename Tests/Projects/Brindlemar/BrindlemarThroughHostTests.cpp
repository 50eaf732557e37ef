// The focus-repair deliverable run by the stand-in host on pictures whose expected results were computed
// independently with numpy (reference/make_reference.py).
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "HostCodes.h"
#include "OpticsFilterTestSupport.h"
#include "PluginProperties.h"

namespace
{
const PSRect kReferenceFilterRect = {29, 37, 190, 251}; // top, left, bottom, right (make_reference.py)

// The deconvolution runs in single precision, the reference in double: after 32 Richardson-Lucy
// iterations the planes differ by about 1e-5 of full scale, which a truncation may turn into one level.
// Measured: 8-bit results equal the reference or differ by 1 in a few samples, 16-bit ones by 1 in a few
// hundred of 66000.
const int kTolerance = 1;

std::string ReferencePath(const std::string& name)
{
    return std::string(OPTICS_REFERENCE_DIR) + "/" + name + ".png";
}

struct BrindlemarProduct
{
    static constexpr const char* kName = "Brindlemar";
    static constexpr const char* kPlugin = BRINDLEMAR_PLUGIN;
};

class BrindlemarThroughHost : public XOpticsFilterThroughHost<BrindlemarProduct>
{
};

TEST_F(BrindlemarThroughHost, PropertyListNamesTheProduct)
{
    const PluginProperties properties = ReadPluginProperties(BrindlemarProduct::kPlugin);
    EXPECT_EQ(BrindlemarProduct::kName, std::string(properties.name));
    EXPECT_EQ("Pellucin Filters", properties.category);
}

struct ReferenceCase
{
    const char* mode;
    const char* expected;
    XExifSource exif;
    const char* threshold; // saved settings with the default amount; null: nothing saved
};

class BrindlemarMatchesReference : public BrindlemarThroughHost, public testing::WithParamInterface<ReferenceCase>
{
};

TEST_P(BrindlemarMatchesReference, WithinTheRoundingOfTheDeconvolution)
{
    const ReferenceCase c = GetParam();
    if (c.threshold)
        SaveSettings("3.25", c.threshold, "0.0204");
    const HostDocument input = ReadReferencePicture(ReferencePath(std::string("input_") + c.mode), c.exif);
    const HostDocument expected =
        ReadReferencePicture(ReferencePath(std::string("expected_") + c.mode + "_" + c.expected), XExifSource::kNone);
    const HostDocument result = Filtered(input);
    const XSampleDifference difference = CompareDocuments(expected, result, WholeDocument(input));
    EXPECT_LE(difference.largest, kTolerance) << difference.count << " samples differ";
    EXPECT_GT(CompareDocuments(input, result, WholeDocument(input)).count, 0) << "nothing was repaired";
}

INSTANTIATE_TEST_SUITE_P(Models, BrindlemarMatchesReference,
                         testing::Values(ReferenceCase{"grey8", "disc", XExifSource::kNone, nullptr},
                                         ReferenceCase{"grey16", "disc", XExifSource::kNone, nullptr},
                                         ReferenceCase{"rgb8", "disc", XExifSource::kNone, nullptr},
                                         ReferenceCase{"rgb16", "disc", XExifSource::kNone, nullptr},
                                         ReferenceCase{"rgb8", "disc_t025", XExifSource::kNone, "0.25"},
                                         ReferenceCase{"grey16", "disc_t025", XExifSource::kNone, "0.25"},
                                         ReferenceCase{"grey8", "disc_t075", XExifSource::kNone, "0.75"},
                                         ReferenceCase{"grey8", "exif", XExifSource::kBlock, nullptr},
                                         ReferenceCase{"rgb16", "exif", XExifSource::kBlock, nullptr},
                                         ReferenceCase{"rgb8", "photo", XExifSource::kPhotograph, nullptr}),
                         [](const testing::TestParamInfo<ReferenceCase>& info) {
                             return std::string(info.param.mode) + "_" + info.param.expected;
                         });

TEST_F(BrindlemarThroughHost, HonoursTheFilterRectangle)
{
    const HostDocument input = ReadReferencePicture(ReferencePath("input_rgb8"), XExifSource::kNone);
    HostRunOptions options;
    options.hasFilterRect = true;
    options.filterRect = kReferenceFilterRect;
    const HostDocument result = Filtered(input, options);
    const HostDocument expected = ReadReferencePicture(ReferencePath("expected_rgb8_rect"), XExifSource::kNone);
    EXPECT_LE(CompareDocuments(expected, result, WholeDocument(input)).largest, kTolerance);
    // Outside the rectangle nothing changes at all.
    EXPECT_EQ(0, CompareDocuments(input, result, {0, 0, kReferenceFilterRect.top, int16_t(input.Width())}).count);
    EXPECT_EQ(0, CompareDocuments(input, result, {0, 0, int16_t(input.Height()), kReferenceFilterRect.left}).count);
}

// An elliptic selection inside the reference's filter rectangle: selected pixels get the repaired values,
// the others keep theirs.
TEST_F(BrindlemarThroughHost, HonoursTheSelection)
{
    const HostDocument input = ReadReferencePicture(ReferencePath("input_rgb8"), XExifSource::kNone);
    const HostDocument expected = ReadReferencePicture(ReferencePath("expected_rgb8_rect"), XExifSource::kNone);
    HostDocument document = input;
    // Centred on (144, 109.5) as measured from the pixels' centres.
    document.SetSelection(EllipticalSelection(input.Width(), input.Height(), 143.5, 109.0, 107.0, 80.5));
    const PSRect bounds = document.SelectionBounds();
    ASSERT_EQ(kReferenceFilterRect.left, bounds.left);
    ASSERT_EQ(kReferenceFilterRect.top, bounds.top);
    ASSERT_EQ(kReferenceFilterRect.right, bounds.right);
    ASSERT_EQ(kReferenceFilterRect.bottom, bounds.bottom);

    const HostDocument result = Filtered(document);
    int largest = 0;
    for (int y = 0; y < input.Height(); ++y)
        for (int x = 0; x < input.Width(); ++x)
            for (int plane = 0; plane < 3; ++plane)
            {
                const int d = std::abs(int(result.Sample(x, y, plane)) -
                                       int((document.SelectionAt(x, y) ? expected : input).Sample(x, y, plane)));
                if (document.SelectionAt(x, y) == 0)
                {
                    ASSERT_EQ(0, d) << x << ", " << y;
                }
                largest = std::max(largest, d);
            }
    EXPECT_LE(largest, kTolerance);
}

// The Threshold slider ends at 0.75. A stored threshold beyond it (an edited registry) is taken as 0.75,
// not as a threshold above the strongest edge that would leave every pixel as it was.
TEST_F(BrindlemarThroughHost, AStoredThresholdAboveTheSlidersEndActsAsItsEnd)
{
    for (const char* mode : {"grey8", "rgb8", "grey16", "rgb16"})
    {
        SCOPED_TRACE(mode);
        const HostDocument input =
            ReadReferencePicture(ReferencePath(std::string("input_") + mode), XExifSource::kNone);
        SaveSettings("3.25", "0.75", "0.0204");
        const HostDocument atTheEnd = Filtered(input);
        SaveSettings("3.25", "3", "0.0204");
        EXPECT_EQ(0, CompareDocuments(atTheEnd, Filtered(input), WholeDocument(input)).count);
        EXPECT_GT(CompareDocuments(input, atTheEnd, WholeDocument(input)).count, 0);
    }
}

// A black tile makes the estimate of the deconvolution 0, and 0 / 0 must not stop the run: the image
// stays black and the host is told that all went well.
TEST_F(BrindlemarThroughHost, ABlackImageStaysBlack)
{
    for (int planes : {1, 3})
        for (int bytes : {1, 2})
        {
            SCOPED_TRACE(std::to_string(planes) + " planes, " + std::to_string(bytes) + " bytes");
            const HostDocument black = UniformDocument(300, 200, planes, bytes, 0);
            EXPECT_EQ(0, CompareDocuments(black, Filtered(black), WholeDocument(black)).count);
        }
}

TEST_F(BrindlemarThroughHost, UsesTheSavedAmount)
{
    const HostDocument input = ReadReferencePicture(ReferencePath("input_grey8"), XExifSource::kNone);
    const HostDocument defaults = Filtered(input);
    SaveSettings("3.25", "0", "0.5");
    EXPECT_EQ(0, CompareDocuments(defaults, Filtered(input), WholeDocument(input)).count)
        << "the second amount is not the focus repair's";
    SaveSettings("8", "0", "0.0204");
    EXPECT_GT(CompareDocuments(defaults, Filtered(input), WholeDocument(input)).largest, 10);
}
} // namespace
