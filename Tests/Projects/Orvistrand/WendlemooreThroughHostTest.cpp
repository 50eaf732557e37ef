// The shadow-repair deliverable run by the stand-in host on pictures whose
// expected results were computed independently with numpy (reference/).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <windows.h>

#include <gtest/gtest.h>

#include "DocumentComparison.h"
#include "FilterDialogRun.h"
#include "FilterHost.h"
#include "HostCodes.h"
#include "HostDocument.h"
#include "PluginModule.h"

namespace
{
const char* const kSettingsKey = "SOFTWARE\\Pellucine\\Wendlemoore";
const PSRect kReferenceFilterRect = {30, 40, 100, 300}; // top, left, bottom, right (make_reference.py)

bool Inside(const PSRect& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

std::string ReferencePath(const std::string& name)
{
    return std::string(ORVISTRAND_REFERENCE_DIR) + "/" + name + ".pnm";
}

// A binary PNM (P5 grey or P6 RGB) of maxval 255 or 32768, the host's full scales.
HostDocument ReadPnm(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    file >> magic >> width >> height >> maximum;
    file.get();
    const int planes = magic == "P6" ? 3 : 1;
    const int bytes = maximum > 255 ? 2 : 1;
    HostDocument document(width, height, planes, bytes);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (data.size() != std::size_t(width) * height * planes * bytes)
        throw std::runtime_error("short PNM data in " + path);
    std::size_t at = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int plane = 0; plane < planes; ++plane, at += bytes)
                document.SetSample(x, y, plane, bytes == 1 ? data[at] : uint16_t(data[at] << 8 | data[at + 1]));
    return document;
}

// The settings a user saved, as the registry holds them: floats as text, the flag as a number.
void SaveSettings(const std::string& radius, const std::string& amount)
{
    HKEY key = 0;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, 0, 0, KEY_WRITE, 0, &key, 0));
    const auto setText = [key](const char* name, const std::string& text) {
        RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), DWORD(text.size() + 1));
    };
    setText("0", radius);
    setText("1", amount);
    setText("2", "0.5");
    const DWORD flag = 0;
    RegSetValueExA(key, "3", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&flag), sizeof flag);
    RegCloseKey(key);
}

void ForgetSettings()
{
    ::ForgetSettings("Wendlemoore");
}

// Over the whole of the expected document.
XSampleDifference Compare(const HostDocument& expected, const HostDocument& actual)
{
    return CompareDocuments(expected, actual, WholeDocument(expected));
}

class WendlemooreThroughHost : public testing::Test
{
protected:
    // One load for all runs, as a host keeps a plug-in loaded: the transforms keep
    // their plans from run to run, so equal inputs give equal results.
    static void SetUpTestSuite() { plugin = new PluginModule(WENDLEMOORE_PLUGIN); }

    static void TearDownTestSuite()
    {
        delete plugin;
        plugin = nullptr;
    }

    void SetUp() override { ForgetSettings(); }

    void TearDown() override { ForgetSettings(); }

    // Start without Parameters: no dialog, the saved settings or the defaults.
    static PSOSErr Run(HostDocument& document, const HostRunOptions& options = HostRunOptions())
    {
        FilterHost host(*plugin, document);
        return host.Run(options);
    }

    static HostDocument Filtered(const std::string& input, const HostRunOptions& options = HostRunOptions())
    {
        HostDocument document = ReadPnm(ReferencePath(input));
        EXPECT_EQ(kPSNoErr, Run(document, options));
        return document;
    }

    static HostRunOptions WithFilterRect(PSRect rect)
    {
        HostRunOptions options;
        options.hasFilterRect = true;
        options.filterRect = rect;
        return options;
    }

    static PluginModule* plugin;
};

PluginModule* WendlemooreThroughHost::plugin = nullptr;
}

TEST_F(WendlemooreThroughHost, PropertyListNamesTheProduct)
{
    EXPECT_EQ("Wendlemoore", plugin->Properties().name);
    EXPECT_EQ("Pellucin Filters", plugin->Properties().category);
}

// One level at 8 bits, a few at 16 bits: the filter works in single precision,
// the reference in double, and every write truncates.
struct ReferenceCase
{
    const char* input;
    const char* expected;
    const char* radius; // saved settings; null: nothing saved, the defaults
    const char* amount;
    int tolerance;
};

class WendlemooreMatchesReference : public WendlemooreThroughHost, public testing::WithParamInterface<ReferenceCase>
{
};

TEST_P(WendlemooreMatchesReference, WithinTolerance)
{
    const ReferenceCase c = GetParam();
    if (c.radius)
        SaveSettings(c.radius, c.amount);
    const HostDocument result = Filtered(c.input);
    const XSampleDifference difference = Compare(ReadPnm(ReferencePath(c.expected)), result);
    EXPECT_LE(difference.largest, c.tolerance) << difference.count << " samples differ";
}

INSTANTIATE_TEST_SUITE_P(Modes, WendlemooreMatchesReference,
                         testing::Values(ReferenceCase{"input_grey8", "expected_grey8", nullptr, nullptr, 1},
                                         ReferenceCase{"input_rgb8", "expected_rgb8", nullptr, nullptr, 1},
                                         ReferenceCase{"input_grey16", "expected_grey16", "60", "0.3", 4},
                                         ReferenceCase{"input_rgb16", "expected_rgb16", "60", "0.3", 4},
                                         ReferenceCase{"input_grey16", "expected_grey16_r100_a08", "100", "0.8", 4}));

TEST_F(WendlemooreThroughHost, HonoursTheFilterRectangle)
{
    const HostDocument input = ReadPnm(ReferencePath("input_rgb8"));
    const HostDocument result = Filtered("input_rgb8", WithFilterRect(kReferenceFilterRect));
    EXPECT_LE(Compare(ReadPnm(ReferencePath("expected_rgb8_rect")), result).largest, 1);
    // Outside the rectangle nothing changes at all.
    for (int y = 0; y < input.Height(); ++y)
        for (int x = 0; x < input.Width(); ++x)
        {
            if (Inside(kReferenceFilterRect, x, y))
                continue;
            for (int plane = 0; plane < 3; ++plane)
                ASSERT_EQ(input.Sample(x, y, plane), result.Sample(x, y, plane)) << x << ", " << y;
        }
}

// An elliptic selection whose bounds are the reference's filter rectangle: selected
// pixels get the filtered values, the others keep theirs.
TEST_F(WendlemooreThroughHost, HonoursTheSelection)
{
    const HostDocument input = ReadPnm(ReferencePath("input_rgb8"));
    const HostDocument expected = ReadPnm(ReferencePath("expected_rgb8_rect"));
    HostDocument document = input;
    document.SetSelection(EllipticalSelection(input.Width(), input.Height(), 169.5, 64.5, 130.0, 35.0));
    const PSRect bounds = document.SelectionBounds();
    ASSERT_EQ(kReferenceFilterRect.left, bounds.left);
    ASSERT_EQ(kReferenceFilterRect.top, bounds.top);
    ASSERT_EQ(kReferenceFilterRect.right, bounds.right);
    ASSERT_EQ(kReferenceFilterRect.bottom, bounds.bottom);

    ASSERT_EQ(kPSNoErr, Run(document));
    int largest = 0;
    for (int y = 0; y < input.Height(); ++y)
        for (int x = 0; x < input.Width(); ++x)
            for (int plane = 0; plane < 3; ++plane)
            {
                if (document.SelectionAt(x, y) == 0)
                    ASSERT_EQ(input.Sample(x, y, plane), document.Sample(x, y, plane)) << x << ", " << y;
                else
                    largest = std::max(largest,
                                       std::abs(int(expected.Sample(x, y, plane)) - int(document.Sample(x, y, plane))));
            }
    EXPECT_LE(largest, 1);
}

// Each tile is computed from a window that reaches far beyond the filter's
// Gaussian, so where the tiles fall does not show: the image filtered as a whole
// (tiles [0, 332) and [332, 360)) matches the image filtered in two halves.
TEST_F(WendlemooreThroughHost, TileSeamsDoNotShow)
{
    for (const char* name : {"input_grey16", "input_rgb8"})
    {
        SCOPED_TRACE(name);
        const HostDocument whole = Filtered(name);
        const HostDocument left = Filtered(name, WithFilterRect({0, 0, 120, 150}));
        const HostDocument right = Filtered(name, WithFilterRect({0, 150, 120, 360}));
        HostDocument halves = left;
        for (int y = 0; y < whole.Height(); ++y)
            for (int x = 150; x < whole.Width(); ++x)
                for (int plane = 0; plane < whole.Planes(); ++plane)
                    halves.SetSample(x, y, plane, right.Sample(x, y, plane));
        // Only the single-precision rounding of the other windows' transforms shows,
        // as a truncation flipped by one level in a few samples.
        const XSampleDifference difference = Compare(whole, halves);
        EXPECT_LE(difference.largest, 1);
        EXPECT_LT(difference.count, long(whole.Width()) * whole.Height() * whole.Planes() / 100);
    }
}

// Amount 0 passes every frequency: each brightness x comes back as x + 1e-6, up to
// the transforms' single-precision rounding, which is of the offset's size: a
// truncation may flip by one level in a few samples.
TEST_F(WendlemooreThroughHost, AmountZeroGivesTheImageBack)
{
    SaveSettings("60", "0");
    for (const char* name : {"input_grey8", "input_rgb8", "input_grey16", "input_rgb16"})
    {
        SCOPED_TRACE(name);
        const HostDocument input = ReadPnm(ReferencePath(name));
        const XSampleDifference difference = Compare(input, Filtered(name));
        EXPECT_LE(difference.largest, 1);
        EXPECT_LT(difference.count, long(input.Width()) * input.Height() * input.Planes() / 1000);
    }
}

// Radius 0 damps every frequency by 1 - amount: each brightness x becomes (x + 1e-6)^0.7.
TEST_F(WendlemooreThroughHost, RadiusZeroGivesThePowerLaw)
{
    SaveSettings("0", "0.3");
    for (const char* name : {"input_grey8", "input_grey16"})
    {
        SCOPED_TRACE(name);
        const HostDocument input = ReadPnm(ReferencePath(name));
        const HostDocument result = Filtered(name);
        const double scale = input.MaximumSample();
        int largest = 0;
        for (int y = 0; y < input.Height(); ++y)
            for (int x = 0; x < input.Width(); ++x)
            {
                const double expected = std::trunc(scale * std::pow(input.Sample(x, y, 0) / scale + 1e-6, 0.7));
                largest = std::max(largest, std::abs(int(expected) - int(result.Sample(x, y, 0))));
            }
        EXPECT_LE(largest, scale > 255 ? 4 : 1);
    }
}

TEST_F(WendlemooreThroughHost, UsesTheSavedSettings)
{
    SaveSettings("100", "0.8");
    const HostDocument saved = Filtered("input_grey16");
    EXPECT_LE(Compare(ReadPnm(ReferencePath("expected_grey16_r100_a08")), saved).largest, 4);
    EXPECT_GT(Compare(ReadPnm(ReferencePath("expected_grey16")), saved).largest, 100);
}

// Settings the dialog cannot produce, edited into the registry: a radius of 512/3
// or more would leave tiles of no size (170.7 and 171 give tiles of 0 and -1
// pixels). They are kept inside the dialog's ranges.
TEST_F(WendlemooreThroughHost, KeepsEditedSettingsInsideTheDialogsRanges)
{
    SaveSettings("100", "1");
    const HostDocument largest = Filtered("input_grey8");

    for (const char* radius : {"170.7", "171", "1000"})
    {
        SCOPED_TRACE(radius);
        SaveSettings(radius, "7");
        EXPECT_EQ(0, Compare(largest, Filtered("input_grey8")).largest);
    }
    // Radius 0 and amount 0: the image comes back (within the rounding of the identity above).
    SaveSettings("-50", "-1");
    EXPECT_LE(Compare(ReadPnm(ReferencePath("input_grey8")), Filtered("input_grey8")).largest, 1);
}
