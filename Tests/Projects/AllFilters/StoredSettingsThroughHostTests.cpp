// Settings stored where no trackbar of the dialogs can put them (a hand edit, another version, a damaged
// profile), run through the stand-in host on each built filter. A value that is not a finite number works as
// that setting's default, a finite one outside the trackbar's range as the nearer end. The run without the
// dialog, the trackbars the dialog opens with and what OK stores all follow the value that is used.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FilterDialogRun.h"
#include "OpticsFilterTestSupport.h"

namespace
{
typedef std::map<std::string, std::string> Settings;

struct Product
{
    const char* name;
    const char* plugin;
    std::vector<int> trackbars;
    Settings others; // what the other settings are while one is tried
};

// The blur synthesis without grain unless its Noise is tried: the grain is drawn afresh every run (its engine
// is seeded from the clock), so results with grain are compared by its strength only.
const Product kBrindlemar = {"Brindlemar", BRINDLEMAR_PLUGIN, {11, 12}, {{"0", "3.25"}, {"1", "0"}, {"2", "0.0204"}}};
const Product kSolvanta = {"Solvanta", SOLVANTA_PLUGIN, {11, 21}, {{"0", "3.25"}, {"1", "0"}, {"2", "0"}}};
const Product kTamberlane = {"Tamberlane", TAMBERLANE_PLUGIN, {11, 12}, {{"0", "0"}, {"1", "0"}}};
const Product kWendlemoore = {"Wendlemoore", WENDLEMOORE_PLUGIN, {11, 12}, {{"0", "60"}, {"1", "0.3"}}};

// One setting stored as `stored` with the others at their defaults, and the value the filter is to use.
struct StoredCase
{
    const Product* product;
    const char* key;
    const char* stored;
    std::string used;
};

Settings WithSetting(const Product& product, const std::string& key, const std::string& text)
{
    Settings settings = product.others;
    settings[key] = text;
    return settings;
}

bool DrawsGrain(const StoredCase& c)
{
    return c.product == &kSolvanta && std::string(c.key) == "2";
}

// The root mean square of the differences of two results.
double Distance(const HostDocument& a, const HostDocument& b)
{
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            for (int plane = 0; plane < a.Planes(); ++plane)
                sum += std::pow(double(a.Sample(x, y, plane)) - double(b.Sample(x, y, plane)), 2);
    return std::sqrt(sum / (double(a.Width()) * a.Height() * a.Planes()));
}

// Results of the same settings: equal, or with grain of the same strength over the same result without grain.
void ExpectTheSameResult(const HostDocument& expected, const HostDocument& actual, const HostDocument* grainless)
{
    if (grainless == nullptr)
    {
        EXPECT_EQ(0, LargestDifference(expected, actual));
        return;
    }
    const double strength = Distance(expected, *grainless);
    EXPECT_NEAR(strength, Distance(actual, *grainless), 0.05 * strength + 0.01);
}

void PrintTo(const StoredCase& c, std::ostream* out)
{
    *out << c.product->name << " " << c.key << " = " << c.stored;
}

class StoredSettingsThroughHost : public testing::TestWithParam<StoredCase>
{
protected:
    void SetUp() override { ForgetSettings(GetParam().product->name); }
    void TearDown() override { ForgetSettings(GetParam().product->name); }
};

HostDocument Picture()
{
    return ReadReferencePicture(std::string(OPTICS_REFERENCE_DIR) + "/input_rgb8.png", XExifSource::kNone);
}
} // namespace

// A filter that once showed its dialog shows it at every later Start of the same load, so each case loads the
// filter afresh and runs it without the dialog first.
TEST_P(StoredSettingsThroughHost, WorkAsTheValueTheTrackbarCanSet)
{
    const StoredCase c = GetParam();
    const Product& product = *c.product;
    PluginModule plugin(product.plugin);
    const Settings used = WithSetting(product, c.key, c.used);
    const Settings stored = WithSetting(product, c.key, c.stored);

    PSOSErr result = -1;
    std::unique_ptr<HostDocument> withoutGrain;
    if (DrawsGrain(c))
    {
        SaveSettings(product.name, WithSetting(product, c.key, "0"));
        withoutGrain.reset(new HostDocument(RunFilter(plugin, Picture(), result)));
    }

    SaveSettings(product.name, used);
    const HostDocument expected = RunFilter(plugin, Picture(), result);
    ASSERT_EQ(kPSNoErr, result);
    SaveSettings(product.name, stored);
    ExpectTheSameResult(expected, RunFilter(plugin, Picture(), result), withoutGrain.get());
    EXPECT_EQ(kPSNoErr, result);

    SaveSettings(product.name, used);
    const FilterDialogRun expectedDialog(plugin, Picture(), {});
    ASSERT_EQ(kPSNoErr, expectedDialog.result);
    const Settings expectedSaved = SavedSettings(product.name);
    SaveSettings(product.name, stored);
    const FilterDialogRun dialog(plugin, Picture(), {});
    EXPECT_EQ(kPSNoErr, dialog.result);
    for (const int trackbar : product.trackbars)
        EXPECT_EQ(expectedDialog.Position(trackbar), dialog.Position(trackbar)) << "trackbar " << trackbar;
    ExpectTheSameResult(expected, dialog.output, withoutGrain.get());
    EXPECT_EQ(expectedSaved, SavedSettings(product.name)) << "OK stores the value used";
}

// The top of the blur synthesis's Noise trackbar: a ninth, written exactly.
const std::string kLargestNoise = ExactText(1.0f / 9.0f);

INSTANTIATE_TEST_SUITE_P(OutsideTheTrackbars, StoredSettingsThroughHost,
                         testing::Values(
                             // Deblur: 0.1 ... 40, default 3.25. A negative amount turned the picture black; one above
                             // 40 failed an assertion at every run.
                             StoredCase{&kBrindlemar, "0", "-2", "0.1"}, StoredCase{&kBrindlemar, "0", "0", "0.1"},
                             StoredCase{&kBrindlemar, "0", "400", "40"}, StoredCase{&kBrindlemar, "0", "nan", "3.25"},
                             StoredCase{&kBrindlemar, "0", "-inf", "3.25"},
                             // Threshold: 0 ... 0.75, default 0.
                             StoredCase{&kBrindlemar, "1", "-1", "0"}, StoredCase{&kBrindlemar, "1", "1e30", "0.75"},
                             StoredCase{&kBrindlemar, "1", "NaN", "0"},
                             // Blur: as Deblur.
                             StoredCase{&kSolvanta, "0", "-3.25", "0.1"}, StoredCase{&kSolvanta, "0", "41", "40"},
                             StoredCase{&kSolvanta, "0", "INF", "3.25"},
                             // Noise: 0 ... 1/9, default 0.0204; far beyond, nothing but grain.
                             StoredCase{&kSolvanta, "2", "-0.5", "0"}, StoredCase{&kSolvanta, "2", "50", kLargestNoise},
                             StoredCase{&kSolvanta, "2", "nan", "0.0204"},
                             // Luminance and colour noise: 0 ... 0.2 and 0 ... 1, defaults 0.
                             StoredCase{&kTamberlane, "0", "-1", "0"}, StoredCase{&kTamberlane, "0", "7", "0.2"},
                             StoredCase{&kTamberlane, "0", "inf", "0"}, StoredCase{&kTamberlane, "1", "-0.25", "0"},
                             StoredCase{&kTamberlane, "1", "30", "1"}, StoredCase{&kTamberlane, "1", " nan", "0"},
                             // Radius and Amount: 0 ... 100 and 0 ... 1, defaults 60 and 0.3.
                             StoredCase{&kWendlemoore, "0", "-50", "0"}, StoredCase{&kWendlemoore, "0", "1e6", "100"},
                             StoredCase{&kWendlemoore, "0", "nan", "60"}, StoredCase{&kWendlemoore, "1", "-1", "0"},
                             StoredCase{&kWendlemoore, "1", "12", "1"},
                             StoredCase{&kWendlemoore, "1", "Infinity", "0.3"}));
