// The focus-repair dialog in Brindlemar.8bf, driven through the stand-in host as a person drives
// it: what it shows for saved settings, what OK saves, and what its result pane shows.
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
// Settings are saved and read under this product key, and the version line shows the same name.
const std::string kProduct = "Brindlemar";
// Dialog control identifiers, as run.Position, run.Text and run.PanePixels take them.
enum Control
{
    kOriginalPane = 3,
    kZoomText = 4,
    kZoomOut = 6,
    // Both sliders run from position 0 to 1000: Deblur 0.1 opens at 0 and 40 at 1000, Threshold
    // 0.25 at 500 and 0.75 at 1000.
    kDeblurSlider = 11,
    kThresholdSlider = 12,
    kResultPane = 13,
    kDeblurText = 16,
    kThresholdText = 17,
    // Each nudge of these arrows moves its slider by ten positions.
    kDeblurArrows = 18,
    kThresholdArrows = 19,
    kVersionLine = 100,
    // Shows "on" only when the picture carries lens data, as the test with XExifSource::kBlock
    // checks.
    kCameraStatus = 200
};

// The reference RGB picture, with no lens data unless exif asks for it.
HostDocument Picture(XExifSource exif = XExifSource::kNone)
{
    return ReadReferencePicture(std::string(OPTICS_REFERENCE_DIR) + "/input_rgb8.png", exif);
}

// Gives FilterDialogSuite the dialog's name, its plug-in and the picture that Run opens on.
struct BrindlemarDialogProduct
{
    static constexpr const char* kName = "Brindlemar";
    static constexpr const char* kPlugin = BRINDLEMAR_PLUGIN;
    // The leading :: is needed: an unqualified Picture() here would name this member and call
    // itself.
    static HostDocument Picture() { return ::Picture(); }
};

class BrindlemarDialog : public FilterDialogSuite<BrindlemarDialogProduct>
{
protected:
    // Writes the amount and threshold as ExactText gives them, so a run without the dialog filters
    // with the same floats the dialog used. The third value stays at 0.0204.
    void SaveExactly(float amount, float threshold)
    {
        SaveSettings(kProduct, {{"0", ExactText(amount)}, {"1", ExactText(threshold)}, {"2", "0.0204"}});
    }
};
}

TEST_F(BrindlemarDialog, OpensOnTheDefaultsAndOKSavesThem)
{
    const FilterDialogRun run = Run({});
    EXPECT_EQ(kPSNoErr, run.result);
    // 3.25 opens at trunc(1000 x 0.2331) and shows one decimal.
    EXPECT_EQ(233, run.Position(kDeblurSlider));
    EXPECT_EQ("3.2", run.Text(kDeblurText));
    EXPECT_EQ(0, run.Position(kThresholdSlider));
    EXPECT_EQ("0", run.Text(kThresholdText));
    EXPECT_EQ("100%", run.Text(kZoomText));
    EXPECT_EQ("Brindlemar - version 1.4.0", run.Text(kVersionLine));
    EXPECT_EQ("Vistral: off", run.Text(kCameraStatus));
    const std::map<std::string, std::string> expected = {{"0", "3.25"}, {"1", "0"}, {"2", "0.0204"}};
    EXPECT_EQ(expected, SavedSettings(kProduct));
    // OK on the untouched dialog must give exactly the image of a run that shows no dialog.
    EXPECT_EQ(0, LargestDifference(FilteredWithoutDialog(Plugin(), Picture()), run.output));
}

TEST_F(BrindlemarDialog, OpensOnTheSavedSettings)
{
    struct Case
    {
        const char* amount;
        const char* threshold;
        int deblurPosition;
        int thresholdPosition;
        const char* deblurText;
        const char* thresholdText;
    };
    // The first case sits near the default, the second at the top of both sliders, the third at
    // the bottom.
    const Case cases[] = {
        {"3.25", "0.25", 233, 500, "3.2", "50"},
        {"40", "0.75", 1000, 1000, "40.0", "100"},
        {"0.1", "0", 0, 0, "0.1", "0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.amount) + " " + c.threshold);
        SaveSettings(kProduct, {{"0", c.amount}, {"1", c.threshold}, {"2", "0.0204"}});
        // Cancelled, so that this run does not overwrite the settings saved for the next case.
        const FilterDialogRun run = Run({}, true);
        EXPECT_EQ(c.deblurPosition, run.Position(kDeblurSlider));
        EXPECT_EQ(c.thresholdPosition, run.Position(kThresholdSlider));
        EXPECT_EQ(c.deblurText, run.Text(kDeblurText));
        EXPECT_EQ(c.thresholdText, run.Text(kThresholdText));
    }
}

TEST_F(BrindlemarDialog, OKSavesWhatThePositionsMapToAndTheResultIsTheFiltersOwn)
{
    const FilterDialogRun run =
        Run({DialogAction::SetTrackbar(kDeblurSlider, 500), DialogAction::SetTrackbar(kThresholdSlider, 500)});
    EXPECT_EQ(kPSNoErr, run.result);
    // The Deblur slider is logarithmic: position 500 (fraction 0.5) gives about 9.69, which the
    // text rounds to 9.7.
    const float amount = kDeblurSliderMapping.ValueFromFraction(0.5f);
    EXPECT_NEAR(9.69, amount, 0.01);
    EXPECT_EQ("9.7", run.Text(kDeblurText));
    EXPECT_EQ("50", run.Text(kThresholdText));
    const std::map<std::string, std::string> saved = SavedSettings(kProduct);
    // The saved amount is the full mapped value, not the rounded text that the dialog shows.
    EXPECT_EQ(SavedText(amount), saved.at("0"));
    EXPECT_EQ("0.25", saved.at("1"));
    // The same values without the dialog give the same image.
    SaveExactly(amount, 0.25f);
    EXPECT_EQ(0, LargestDifference(FilteredWithoutDialog(Plugin(), Picture()), run.output));
}

TEST_F(BrindlemarDialog, ArrowsStepByTenAndAStepPastTheEndIsRefusedButRecomputes)
{
    const FilterDialogRun stepped =
        Run({DialogAction::Nudge(kDeblurArrows, 2), DialogAction::Nudge(kThresholdArrows, 5)});
    // 233 + 2 x 10 = 253 for Deblur, and 0 + 5 x 10 = 50 for Threshold.
    EXPECT_EQ(253, stepped.Position(kDeblurSlider));
    EXPECT_EQ(50, stepped.Position(kThresholdSlider));
    EXPECT_EQ(SavedText(kDeblurSliderMapping.ValueFromFraction(0.253f)), SavedSettings(kProduct).at("0"));

    // Cleared so that the following runs open on the default amount of 3.25.
    ForgetSettings(kProduct);
    // Moving the Deblur trackbar only redraws: the result pane keeps the result of 3.25.
    const HostDocument moved = Run({DialogAction::SetTrackbar(kDeblurSlider, 1000)}, true).PanePixels(kResultPane);
    const FilterDialogRun refused =
        Run({DialogAction::SetTrackbar(kDeblurSlider, 1000), DialogAction::Nudge(kDeblurArrows, 1)});
    // The extra nudge at 1000 leaves the slider, text and saved value at 40. It still recomputes
    // the pane, which therefore matches a fresh opening on 40.
    EXPECT_EQ(1000, refused.Position(kDeblurSlider));
    EXPECT_EQ("40.0", refused.Text(kDeblurText));
    EXPECT_EQ("40", SavedSettings(kProduct).at("0"));
    const HostDocument openedOn40 = Run({}, true).PanePixels(kResultPane);
    EXPECT_EQ(0, LargestDifference(openedOn40, refused.PanePixels(kResultPane)));
    // Without the nudge the pane still holds the result for 3.25.
    EXPECT_NE(0, LargestDifference(openedOn40, moved));
}

TEST_F(BrindlemarDialog, CancelSavesNothingAndAnswersUserCancelled)
{
    const FilterDialogRun run = Run({DialogAction::SetTrackbar(kThresholdSlider, 700)}, true);
    EXPECT_EQ(kPSUserCanceledErr, run.result);
    EXPECT_TRUE(SavedSettings(kProduct).empty());
    // A cancelled run hands the host back the input unchanged.
    EXPECT_EQ(0, LargestDifference(Picture(), run.output));
}

TEST_F(BrindlemarDialog, PanesShowTheInputAndTheFilteredRegion)
{
    SaveExactly(6.0f, 0.1f);
    const FilterDialogRun run = Run({}, true);
    const HostDocument result = run.PanePixels(kResultPane);
    // The part of the picture that the panes show, centred in them.
    const PSRect view = CentredView(Picture(), result);
    EXPECT_EQ(0, LargestDifference(Crop(Picture(), view), run.PanePixels(kOriginalPane)));
    // The result pane equals the filter applied to that region alone, not a crop of the whole
    // filtered picture.
    EXPECT_EQ(0, LargestDifference(FilteredRegion(Plugin(), Picture(), view), result));
}

TEST_F(BrindlemarDialog, AZoomedOutPreviewThenOKGivesWhatAFreshRunGives)
{
    SaveExactly(6.0f, 0.0f);
    const FilterDialogRun run = Run({DialogAction::Click(kZoomOut)});
    EXPECT_EQ("50%", run.Text(kZoomText));
    EXPECT_EQ(kPSNoErr, run.result);
    // The coarser preview leaves no cached state that would change the final run at full size.
    EXPECT_EQ(0, LargestDifference(FilteredWithoutDialog(Plugin(), Picture()), run.output));
}

TEST_F(BrindlemarDialog, AZoomedOutPreviewWithAThresholdBlendsWithThePointSampledOriginal)
{
    // At 50 % the result pane shows the picture at level -1 (150 x 110, smaller than the pane, centred in
    // it). Above threshold 0 the flat areas keep the original, sampled at every second pixel of the full
    // picture, not the host's box average that the deconvolution starts from (reference/make_reference.py).
    // As in the final run, the single-precision deconvolution may move a truncation by one level.
    SaveExactly(3.25f, 0.25f);
    const FilterDialogRun run = Run({DialogAction::Click(kZoomOut)}, true);
    EXPECT_EQ("50%", run.Text(kZoomText));
    const HostDocument expected = ReadReferencePicture(
        std::string(OPTICS_REFERENCE_DIR) + "/expected_rgb8_disc_t025_preview50.png", XExifSource::kNone);
    const HostDocument pane = run.PanePixels(kResultPane);
    const PSRect view = CentredView(expected, pane);
    // At 50 % the picture is smaller than the pane, so view's top and left are negative. Negating
    // them places the picture inside the pane before the crop.
    const PSRect picture = {int16_t(-view.top), int16_t(-view.left), int16_t(expected.Height() - view.top),
                            int16_t(expected.Width() - view.left)};
    EXPECT_LE(LargestDifference(expected, Crop(pane, picture)), 1);
}

TEST_F(BrindlemarDialog, ThePhotographsLensShowsInTheStatusLine)
{
    const FilterDialogRun run = RunOn(Picture(XExifSource::kBlock), {}, true);
    EXPECT_EQ("Vistral: on", run.Text(kCameraStatus));
    // The status line with the lens data leaves control 203 hidden.
    EXPECT_FALSE(run.Control(203).visible);
}

TEST_F(BrindlemarDialog, AKeyboardMoveOfDeblurRecomputesTheResultPane)
{
    // From 233 (Deblur 3.25) two pages of 100 to the left.
    ExpectKeyboardMoveRecomputes(Plugin(), Picture(),
                                 {"Page Up twice", {}, kDeblurSlider, kDeblurArrows, VK_PRIOR, 2, 33},
                                 {kResultPane, kOriginalPane});
}
