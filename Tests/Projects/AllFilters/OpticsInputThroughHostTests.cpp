// The lens data the focus repair and the blur synthesis read from outside, run through the stand-in host on
// the built filters: camera files nested deeper than any stack, EXIF optics that no lens or sensor has, and the
// corners of the optics real cameras have, at both ends of the Deblur and Blur trackbars. Every run answers 0,
// opens no bug report or message box and leaves a picture.
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationDataRedirection.h"
#include "ExifTestSupport.h"
#include "FilterDialogRun.h"
#include "OpticsFilterTestSupport.h"
#include "XStoksethParametersFromEXIF.h"

namespace
{
// The tags as the optics reader names them.
const int kFNumberTag = XStoksethParametersFromEXIF::kFNumberTag;
const int kApertureValueTag = XStoksethParametersFromEXIF::kApertureValueTag;
const int kResolutionTag = XStoksethParametersFromEXIF::kFocalPlaneXResolutionTag;
const int kUnitTag = XStoksethParametersFromEXIF::kFocalPlaneResolutionUnitTag;
const uint16_t kInch = 2;
const uint16_t kMicrometre = 5; // the resolution's value is then the pixel size in micrometres

enum Control
{
    kAmountSlider = 11,
    kCameraStatus = 200,
    kCameraMessage = 201,
    kMakeList = 203,
    kModelList = 205
};

struct Product
{
    const char* name;
    const char* plugin;
};

const Product kProducts[] = {{"Brindlemar", BRINDLEMAR_PLUGIN}, {"Solvanta", SOLVANTA_PLUGIN}};

const char* const kNotEnoughInfo = "Not enough info present for modelling.";
const char* const kFromEXIF = "Camera information has been supplied by EXIF data from the image.";
const char* const kUsingTheCamera = "Using camera chosen below.   (No camera suggestion from EXIF)";
const char* const kSelectACamera = "Please select a camera from the list.   (No camera suggestion from EXIF)";
const char* const kNoProfiles = "NO CAMERA PROFILES LOADED - contact support@pellucine.com for assistance.";

struct RationalEntry
{
    int tag;
    uint32_t numerator;
    uint32_t denominator;
};

// An EXIF block with these rationals and, when a resolution is among them, its unit.
std::vector<uint8_t> Block(const std::vector<RationalEntry>& rationals, uint16_t unit = kMicrometre)
{
    ExifBlockBuilder builder(false);
    builder.WithExifIfd();
    for (const RationalEntry& entry : rationals)
    {
        builder.ExifRational(entry.tag, entry.numerator, entry.denominator);
        if (entry.tag == kResolutionTag)
            builder.ExifShort(kUnitTag, unit);
    }
    return builder.Build();
}

// The optics in the smallest units a block gives them in: f-numbers in tenths, pixels in hundredths of a
// micrometre.
std::vector<uint8_t> CompleteOptics(uint32_t fNumberTenths, uint32_t pixelHundredths)
{
    return Block({{kFNumberTag, fNumberTenths, 10}, {kResolutionTag, pixelHundredths, 100}});
}

std::vector<uint8_t> FNumberOnly(uint32_t fNumberTenths)
{
    return Block({{kFNumberTag, fNumberTenths, 10}});
}

// The smallest and the largest pixels real sensors have; the smallest pixels a tile holds behind the slowest
// lens (2 micrometres: a blur of 318 pixels at the trackbar's start) and pixels it does not (1.8: 353); pixels
// no sensor has, left out; and the remembered camera of the other tests.
const char kCameraFile[] = "<manufacturer><name>Corner</name>"
                           "<camera><model>P0.5</model><pixelsize>0.5e-6</pixelsize></camera>"
                           "<camera><model>P2</model><pixelsize>2e-6</pixelsize></camera>"
                           "<camera><model>P30</model><pixelsize>30e-6</pixelsize></camera>"
                           "<camera><model>P1.8</model><pixelsize>1.8e-6</pixelsize></camera>"
                           "<camera><model>Nano</model><pixelsize>1e-9</pixelsize></camera>"
                           "<camera><model>Metre</model><pixelsize>1</pixelsize></camera>"
                           "</manufacturer>"
                           "<manufacturer><name>Zeta</name>"
                           "<camera><model>Z1</model><pixelsize>8.47e-6</pixelsize></camera>"
                           "</manufacturer>";

std::string Repeated(const std::string& text, std::size_t times)
{
    std::string repeated;
    repeated.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// Far deeper than any thread's stack would take the XML parser's recursion.
std::string NestedCameraFile()
{
    const std::size_t levels = 100000;
    return Repeated("<manufacturer>", levels) + Repeated("</manufacturer>", levels);
}

// A copy of a built filter in a folder of its own, with a camera file beside it (where the filter looks for
// one), the user's application data pointed at an empty folder (so that the maker's common folder holds no
// camera file) and a remembered camera; loaded as a host loads it. All is undone at the end.
class FilterCopy
{
public:
    FilterCopy(const Product& product, const std::string& cameraFile, const char* lastMake, const char* lastModel)
    {
        static int copies = 0;
        folder = TemporaryFolderOfTheProcess("pellucin-outside-") + "\\" + std::to_string(++copies);
        CreateDirectoryA(folder.c_str(), NULL);
        const std::string copy = folder + "\\" + product.name + ".8bf";
        EXPECT_TRUE(CopyFileA(product.plugin, copy.c_str(), FALSE));
        if (!cameraFile.empty())
            std::ofstream(folder + "\\cameradetails.xml", std::ios::binary) << cameraFile;
        redirection.RedirectTo(folder + "\\application-data");
        DeleteLastCameraKey();
        if (lastMake != nullptr)
            RememberCamera(lastMake, lastModel);
        plugin.reset(new PluginModule(copy));
    }

    ~FilterCopy()
    {
        plugin.reset();
        DeleteLastCameraKey();
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(folder), ignored);
    }

    PluginModule& Plugin() { return *plugin; }

private:
    static void RememberCamera(const char* make, const char* model)
    {
        HKEY key = 0;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Pellucine\\LastCamera", 0, 0, 0,
                                                 KEY_WRITE, 0, &key, 0));
        RegSetValueExA(key, "0", 0, REG_SZ, reinterpret_cast<const BYTE*>(make), DWORD(strlen(make) + 1));
        RegSetValueExA(key, "1", 0, REG_SZ, reinterpret_cast<const BYTE*>(model), DWORD(strlen(model) + 1));
        RegCloseKey(key);
    }

    std::string folder;
    ApplicationDataRedirection redirection;
    std::unique_ptr<PluginModule> plugin;
};

HostDocument Picture(const std::vector<uint8_t>& exif)
{
    HostDocument picture =
        ReadReferencePicture(std::string(OPTICS_REFERENCE_DIR) + "/input_rgb8.png", XExifSource::kNone);
    picture.SetEXIF(exif);
    return picture;
}

// 200 x 150 pixels of the picture: small enough that the dialog's result pane at 100 % holds all of its height,
// so that the preview's one FFT tile of 256 x 256 lies around the first of the final run's tiles (128 x 128
// for the lens of f/2.8 and 8.47 micrometres at Deblur 3.25).
HostDocument SmallPicture(const std::vector<uint8_t>& exif)
{
    HostDocument picture =
        Crop(ReadReferencePicture(std::string(OPTICS_REFERENCE_DIR) + "/input_rgb8.png", XExifSource::kNone),
             PSRect{30, 40, 180, 240});
    picture.SetEXIF(exif);
    return picture;
}

// A result that is still the picture: its mean within a tenth of full scale of the input's (a black, white or
// noise-filled result is far from it), and not one value everywhere.
void ExpectThePicture(const HostDocument& input, const HostDocument& output)
{
    double inputSum = 0, outputSum = 0;
    bool varies = false;
    for (int y = 0; y < input.Height(); ++y)
        for (int x = 0; x < input.Width(); ++x)
            for (int plane = 0; plane < input.Planes(); ++plane)
            {
                inputSum += input.Sample(x, y, plane);
                outputSum += output.Sample(x, y, plane);
                varies = varies || output.Sample(x, y, plane) != output.Sample(0, 0, 0);
            }
    const double samples = double(input.Width()) * input.Height() * input.Planes();
    EXPECT_NEAR(inputSum / samples, outputSum / samples, 0.1 * input.MaximumSample());
    EXPECT_TRUE(varies);
}

// A run without the dialog that must succeed, quietly.
HostDocument Filtered(PluginModule& plugin, const HostDocument& input)
{
    PSOSErr result = -1;
    const HostDocument output = RunFilter(plugin, input, result);
    EXPECT_EQ(kPSNoErr, result);
    return output;
}

// The amount (Deblur or Blur); no grain in the blur synthesis, which is drawn afresh every run (its engine is
// seeded from the clock), so that results compare sample by sample.
void SaveAmount(const Product& product, const char* amount)
{
    SaveSettings(product.name, {{"0", amount}, {"1", "0"}, {"2", "0"}});
}

// A run without the dialog on a fresh load with the camera Zeta Z1 remembered, as a choice of it in the dialog
// leaves it.
HostDocument FilteredWithZ1Remembered(const Product& product, const HostDocument& picture)
{
    FilterCopy copy(product, kCameraFile, "Zeta", "Z1");
    return Filtered(copy.Plugin(), picture);
}

class OpticsInputThroughHost : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const Product& product : kProducts)
            SaveAmount(product, "3.25");
    }
    void TearDown() override
    {
        for (const Product& product : kProducts)
            ForgetSettings(product.name);
    }
};
} // namespace

// A camera file is read only when the photograph's EXIF data give the f-number and not the sensor, in the run
// and in the dialog, at the first use in each load of the filter: both paths, each on a fresh load. The file
// is refused as a malformed one, and the filter goes on as without a camera file: the plain disc.
TEST_F(OpticsInputThroughHost, ACameraFileNestedFarDeeperThanAnyStackIsRefused)
{
    for (const Product& product : kProducts)
    {
        SCOPED_TRACE(product.name);
        const HostDocument picture = Picture(FNumberOnly(28));
        const HostDocument disc = Filtered(FilterCopy(product, "", nullptr, nullptr).Plugin(), picture);
        {
            FilterCopy copy(product, NestedCameraFile(), "Zeta", "Z1");
            EXPECT_EQ(0, LargestDifference(disc, Filtered(copy.Plugin(), picture)));
        }
        FilterCopy copy(product, NestedCameraFile(), "Zeta", "Z1");
        const FilterDialogRun dialog(copy.Plugin(), picture, {});
        EXPECT_EQ(kPSNoErr, dialog.result);
        EXPECT_EQ("Vistral: off", dialog.Text(kCameraStatus));
        EXPECT_EQ(kNoProfiles, dialog.Text(kCameraMessage));
        EXPECT_EQ(0, LargestDifference(disc, dialog.output));
    }
}

// EXIF values that no lens or sensor has count as absent: the filters run as for a photograph whose EXIF data
// lack them (with the remembered camera, else the plain disc), with the same texts in the dialog.
TEST_F(OpticsInputThroughHost, EXIFOpticsNoCameraHasCountAsAbsent)
{
    const struct
    {
        const char* name;
        std::vector<uint8_t> block;
        std::vector<uint8_t> without;
        const char* message;
    } cases[] = {
        {"f-number in the billions", Block({{kFNumberTag, 3000000000u, 1}, {kResolutionTag, 847, 100}}),
         Block({{kResolutionTag, 847, 100}}), kNotEnoughInfo},
        {"f-number of a hundredth", Block({{kFNumberTag, 1, 100}, {kResolutionTag, 847, 100}}),
         Block({{kResolutionTag, 847, 100}}), kNotEnoughInfo},
        {"APEX aperture 80", Block({{kApertureValueTag, 80, 1}, {kResolutionTag, 847, 100}}),
         Block({{kResolutionTag, 847, 100}}), kNotEnoughInfo},
        {"f-number in the billions beside an APEX aperture",
         Block({{kFNumberTag, 3000000000u, 1}, {kApertureValueTag, 3, 1}, {kResolutionTag, 847, 100}}),
         Block({{kApertureValueTag, 3, 1}, {kResolutionTag, 847, 100}}), kFromEXIF},
        {"pixels of a nanometre", Block({{kFNumberTag, 28, 10}, {kResolutionTag, 1, 1000}}), FNumberOnly(28),
         kUsingTheCamera},
        {"pixels of an inch", Block({{kFNumberTag, 28, 10}, {kResolutionTag, 1, 1}}, kInch), FNumberOnly(28),
         kUsingTheCamera},
        {"pixels of a metre", Block({{kFNumberTag, 28, 10}, {kResolutionTag, 1000000, 1}}), FNumberOnly(28),
         kUsingTheCamera},
        {"smallest pixels behind the slowest lens", CompleteOptics(1280, 50), FNumberOnly(1280), kUsingTheCamera},
    };
    for (const Product& product : kProducts)
    {
        // A filter that once showed its dialog shows it at every later Start of the same load: the runs
        // without it come first.
        FilterCopy copy(product, kCameraFile, "Zeta", "Z1");
        std::vector<HostDocument> expected;
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(product.name) + ": " + c.name);
            expected.push_back(Filtered(copy.Plugin(), Picture(c.without)));
            EXPECT_EQ(0, LargestDifference(expected.back(), Filtered(copy.Plugin(), Picture(c.block))));
        }
        for (std::size_t i = 0; i < expected.size(); ++i)
        {
            const auto& c = cases[i];
            SCOPED_TRACE(std::string(product.name) + ": " + c.name);
            const FilterDialogRun without(copy.Plugin(), Picture(c.without), {}, true);
            const FilterDialogRun dialog(copy.Plugin(), Picture(c.block), {});
            EXPECT_EQ(kPSNoErr, dialog.result);
            EXPECT_EQ(c.message, dialog.Text(kCameraMessage));
            EXPECT_EQ(without.Text(kCameraMessage), dialog.Text(kCameraMessage));
            EXPECT_EQ(without.Text(kCameraStatus), dialog.Text(kCameraStatus));
            EXPECT_EQ(0, LargestDifference(expected[i], dialog.output));
        }
    }
}

// The corners of the optics real cameras have whose blur a tile holds, from the photograph's EXIF data and
// from the camera chosen in the dialog, at both ends of the Deblur and Blur trackbars: the Stokseth model
// runs, with the dialog and without it.
TEST_F(OpticsInputThroughHost, TheCornersOfRealOpticsRunAtBothEndsOfTheTrackbar)
{
    const struct
    {
        const char* model; // the camera of the camera file with these pixels
        uint32_t pixelHundredths;
        uint32_t fNumberTenths;
    } corners[] = {
        {"P0.5", 50, 5},     // the smallest pixels with the fastest lens
        {"P0.5", 50, 220},   // the smallest pixels with the slowest lens a tile holds for them
        {"P2", 200, 1280},   // the smallest pixels a tile holds behind the slowest lens
        {"P30", 3000, 5},    // the largest pixels with the fastest lens
        {"P30", 3000, 1280}, // the largest pixels with the slowest lens
    };
    for (const Product& product : kProducts)
        for (const auto& corner : corners)
            for (const int position : {0, 1000})
            {
                SCOPED_TRACE(std::string(product.name) + ": " + corner.model + " at f/" +
                             std::to_string(corner.fNumberTenths / 10.0) + ", trackbar at " + std::to_string(position));
                SaveAmount(product, position == 0 ? "0.1" : "40");
                // The corner's camera remembered, and the runs without the dialog first (see above).
                FilterCopy copy(product, kCameraFile, "Corner", corner.model);
                const HostDocument fromEXIF = Picture(CompleteOptics(corner.fNumberTenths, corner.pixelHundredths));
                ExpectThePicture(fromEXIF, Filtered(copy.Plugin(), fromEXIF));
                const HostDocument fNumberOnly = Picture(FNumberOnly(corner.fNumberTenths));
                const HostDocument withTheCamera = Filtered(copy.Plugin(), fNumberOnly);
                ExpectThePicture(fNumberOnly, withTheCamera);

                const FilterDialogRun exifDialog(copy.Plugin(), fromEXIF, {});
                EXPECT_EQ(kPSNoErr, exifDialog.result);
                EXPECT_EQ(position, exifDialog.Position(kAmountSlider));
                EXPECT_EQ("Vistral: on", exifDialog.Text(kCameraStatus));
                ExpectThePicture(fromEXIF, exifDialog.output);
                // The camera chosen anew in the lists.
                const FilterDialogRun chosen(
                    copy.Plugin(), fNumberOnly,
                    {DialogAction::Choose(kMakeList, "Corner"), DialogAction::Choose(kModelList, corner.model)});
                EXPECT_EQ(kPSNoErr, chosen.result);
                EXPECT_EQ("Vistral: on", chosen.Text(kCameraStatus));
                EXPECT_EQ(kUsingTheCamera, chosen.Text(kCameraMessage));
                EXPECT_EQ(0, LargestDifference(withTheCamera, chosen.output));
            }
}

// A camera of the file whose pixels no tile can hold behind the photograph's lens counts as no camera chosen:
// the plain disc, and the dialog asks for a camera. Pixel sizes no sensor has leave their cameras out.
TEST_F(OpticsInputThroughHost, ACameraWhoseBlurNoTileHoldsIsNoChoice)
{
    for (const Product& product : kProducts)
    {
        SCOPED_TRACE(product.name);
        FilterCopy copy(product, kCameraFile, nullptr, nullptr);
        const HostDocument slowLens = Picture(FNumberOnly(1280));
        const HostDocument disc = Filtered(copy.Plugin(), slowLens);
        const FilterDialogRun chosen(
            copy.Plugin(), slowLens,
            {DialogAction::Choose(kMakeList, "Corner"), DialogAction::Choose(kModelList, "P1.8")});
        EXPECT_EQ(kPSNoErr, chosen.result);
        EXPECT_EQ("Vistral: off", chosen.Text(kCameraStatus));
        EXPECT_EQ(kSelectACamera, chosen.Text(kCameraMessage));
        EXPECT_EQ(0, LargestDifference(disc, chosen.output));
        EXPECT_EQ((std::vector<std::string>{" Model...", "P0.5", "P2", "P30", "P1.8"}),
                  chosen.Control(kModelList).entries);
    }
}

// OK gives exactly the picture that the same settings give without the dialog, whatever the dialog's result pane
// computed before: on each path the lens model can take (the plain disc, the optics of the EXIF data, the camera
// chosen in the lists) and for both filters, on a picture the preview holds whole.
TEST_F(OpticsInputThroughHost, OKOnASmallPictureGivesWhatARunWithoutTheDialogGives)
{
    const struct
    {
        const char* name;
        std::vector<uint8_t> block;
        std::vector<DialogAction> actions;
        const char* status;
    } paths[] = {
        {"plain disc", {}, {}, "Vistral: off"},
        {"optics of the EXIF data", CompleteOptics(28, 847), {}, "Vistral: on"},
        {"camera chosen",
         FNumberOnly(28),
         {DialogAction::Choose(kMakeList, "Zeta"), DialogAction::Choose(kModelList, "Z1")},
         "Vistral: on"},
    };
    for (const Product& product : kProducts)
    {
        const HostDocument disc = FilteredWithZ1Remembered(product, SmallPicture({}));
        for (const auto& path : paths)
        {
            SCOPED_TRACE(std::string(product.name) + ": " + path.name);
            const HostDocument picture = SmallPicture(path.block);
            const HostDocument withoutTheDialog = FilteredWithZ1Remembered(product, picture);
            if (!path.block.empty())
            {
                EXPECT_NE(0, LargestDifference(disc, withoutTheDialog)) << "the lens was not modelled";
            }
            // A fresh load with no camera remembered: the dialog's choice alone gives the camera.
            FilterCopy copy(product, kCameraFile, nullptr, nullptr);
            const FilterDialogRun dialog(copy.Plugin(), picture, path.actions);
            EXPECT_EQ(kPSNoErr, dialog.result);
            EXPECT_EQ(path.status, dialog.Text(kCameraStatus));
            EXPECT_EQ(0, LargestDifference(withoutTheDialog, dialog.output));
        }
    }
}
