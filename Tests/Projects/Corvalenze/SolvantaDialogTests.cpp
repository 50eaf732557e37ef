// The blur-synthesis dialog in Solvanta.8bf, driven through the stand-in host as a person drives
// it: what it shows for saved settings, what OK saves, and what its result pane shows. The noise
// is drawn anew in every run, so the images are compared without noise.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "FilterDialogRun.h"
#include "HostCodes.h"
#include "OpticsFilterTestSupport.h"
#include "XLogarithmicSliderMapping.h"

namespace
{
const std::string kProduct = "Solvanta";
enum Control
{
    kOriginalPane = 3,
    kBlurSlider = 11,
    kResultPane = 13,
    kBlurText = 16,
    kBlurArrows = 18,
    kNoiseSlider = 21,
    kNoiseText = 22,
    kNoiseArrows = 23,
    kVersionLine = 100
};

HostDocument Picture()
{
    return ReadReferencePicture(std::string(OPTICS_REFERENCE_DIR) + "/input_rgb8.png", XExifSource::kNone);
}

struct SolvantaDialogProduct
{
    static constexpr const char* kName = "Solvanta";
    static constexpr const char* kPlugin = SOLVANTA_PLUGIN;
    static HostDocument Picture() { return ::Picture(); }
};

using SolvantaDialog = FilterDialogSuite<SolvantaDialogProduct>;
}

TEST_F(SolvantaDialog, OpensOnTheDefaultsAndOKSavesThem)
{
    const FilterDialogRun run = Run({});
    EXPECT_EQ(kPSNoErr, run.result);
    EXPECT_EQ(233, run.Position(kBlurSlider));
    EXPECT_EQ("3.2", run.Text(kBlurText));
    // 0.0204 x 9 = 0.1836: the trackbar at 183, the box at 1.8.
    EXPECT_EQ(183, run.Position(kNoiseSlider));
    EXPECT_EQ("1.8", run.Text(kNoiseText));
    EXPECT_EQ("Solvanta - version 1.1.0", run.Text(kVersionLine));
    const std::map<std::string, std::string> expected = {{"0", "3.25"}, {"1", "0"}, {"2", "0.0204"}};
    EXPECT_EQ(expected, SavedSettings(kProduct));
}

TEST_F(SolvantaDialog, TheNoiseTrackbarCoversAStrengthOfUpToANinth)
{
    const FilterDialogRun full = Run({DialogAction::SetTrackbar(kNoiseSlider, 1000)});
    EXPECT_EQ("10.0", full.Text(kNoiseText));
    EXPECT_EQ(SavedText(1.0f / 9.0f), SavedSettings(kProduct).at("2"));

    const FilterDialogRun none =
        Run({DialogAction::SetTrackbar(kNoiseSlider, 0), DialogAction::Nudge(kNoiseArrows, -1)});
    EXPECT_EQ(0, none.Position(kNoiseSlider));
    EXPECT_EQ("0.0", none.Text(kNoiseText));
    EXPECT_EQ("0", SavedSettings(kProduct).at("2"));
}

TEST_F(SolvantaDialog, WithoutNoiseTheResultIsTheFiltersOwnAndThePaneItsRegion)
{
    const FilterDialogRun run = Run({DialogAction::SetTrackbar(kNoiseSlider, 0), DialogAction::Nudge(kBlurArrows, 5)});
    EXPECT_EQ(283, run.Position(kBlurSlider));
    const float blur = kDeblurSliderMapping.ValueFromFraction(0.283f);
    EXPECT_EQ(SavedText(blur), SavedSettings(kProduct).at("0"));
    SaveSettings(kProduct, {{"0", ExactText(blur)}, {"1", "0"}, {"2", "0"}});
    EXPECT_EQ(0, LargestDifference(FilteredWithoutDialog(Plugin(), Picture()), run.output));

    const FilterDialogRun shown = Run({}, true);
    const HostDocument result = shown.PanePixels(kResultPane);
    const PSRect view = CentredView(Picture(), result);
    EXPECT_EQ(0, LargestDifference(Crop(Picture(), view), shown.PanePixels(kOriginalPane)));
    EXPECT_EQ(0, LargestDifference(FilteredRegion(Plugin(), Picture(), view), result));
}

TEST_F(SolvantaDialog, CancelSavesNothingAndAnswersUserCancelled)
{
    const FilterDialogRun run = Run({DialogAction::SetTrackbar(kBlurSlider, 700)}, true);
    EXPECT_EQ(kPSUserCanceledErr, run.result);
    EXPECT_TRUE(SavedSettings(kProduct).empty());
    EXPECT_EQ(0, LargestDifference(Picture(), run.output));
}

TEST_F(SolvantaDialog, AKeyboardMoveOfEitherTrackbarRecomputesTheResultPane)
{
    // The noise is drawn anew in every run: the panes are compared where the noise is 0.
    const DialogAction noNoise = DialogAction::SetTrackbar(kNoiseSlider, 0);
    const KeyboardMove moves[] = {
        {"Blur: Page Down three times", {noNoise}, kBlurSlider, kBlurArrows, VK_NEXT, 3, 533},
        {"Noise: Home", {DialogAction::SetTrackbar(kNoiseSlider, 150)}, kNoiseSlider, kNoiseArrows, VK_HOME, 1, 0},
    };
    for (const KeyboardMove& move : moves)
        ExpectKeyboardMoveRecomputes(Plugin(), Picture(), move, {kResultPane, kOriginalPane});
}

TEST_F(SolvantaDialog, TheResultPaneIsRecomputedOncePerKeyPressAndOncePerMouseRelease)
{
    // Every computation of the result pane blurs the three planes of its region with two progress reports
    // each; the dialog computes it once as it opens. A press on the channel beside the thumb pages the
    // trackbar, and again as the mouse moves there, until the mouse lets go.
    const int reportsPerComputation = 6;
    const ControlState blur = Run({}, true).Control(kBlurSlider);
    const int besideTheThumbX = blur.left + (blur.right - blur.left) * 3 / 4;
    const int thumbY = blur.top + 13;
    const struct
    {
        const char* name;
        std::vector<DialogAction> actions;
        int position;
        int computations;
    } cases[] = {
        {"opened only", {}, 233, 1},
        {"three presses of Page Down", {DialogAction::PressKey(kBlurSlider, VK_NEXT, 3)}, 533, 4},
        {"a press beside the thumb, released",
         {DialogAction::Drag(besideTheThumbX, thumbY, besideTheThumbX, thumbY)},
         433,
         2},
        {"a movement without its end", {DialogAction::SetTrackbar(kBlurSlider, 500)}, 500, 1},
    };
    for (const auto& c : cases)
    {
        const FilterDialogRun run = Run(c.actions, true);
        EXPECT_EQ(c.position, run.Position(kBlurSlider)) << c.name;
        EXPECT_EQ(size_t(c.computations * reportsPerComputation), run.progressReports) << c.name;
    }
}
