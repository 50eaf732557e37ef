// The shadow-repair dialog in Wendlemoore.8bf, driven through the stand-in host as a person
// drives it: what it shows for saved settings, what OK saves, and what the result pane shows.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "FilterDialogRun.h"
#include "HostCodes.h"

namespace
{
const std::string kProduct = "Wendlemoore";
// Control identifiers through which the runs are driven and read; each must match the plug-in's
// dialog.
enum Control
{
    kZoomText = 4,
    kZoomOut = 6,
    kOriginalPane = 3,
    kRadiusSlider = 11,
    kAmountSlider = 12,
    kResultPane = 13,
    kRadiusText = 16,
    kAmountText = 17,
    kRadiusArrows = 22,
    kAmountArrows = 23,
    kVersionLine = 100
};

// Brightness falling off towards the corners under a fine pattern: what the filter evens out.
HostDocument ShadedPicture()
{
    HostDocument picture(320, 240, 3, 1);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
        {
            // Shade is 40 at the corners and rises towards the centre: at (160, 120) it is 40 +
            // (159 + 119) / 2 = 179. Detail adds 30 on alternate 4 by 4 squares, so no sample
            // exceeds 209.
            const int shade = 40 + (x * (319 - x) / 160 + y * (239 - y) / 120) / 2;
            const int detail = ((x / 4 + y / 4) % 2) * 30;
            picture.SetSample(x, y, 0, uint16_t(shade + detail));
            picture.SetSample(x, y, 1, uint16_t(shade));
            picture.SetSample(x, y, 2, uint16_t(shade / 2 + detail));
        }
    return picture;
}

// The same shading as a 16-bit greyscale document (the host's 16-bit scale reaches 32768).
HostDocument ShadedGreyPicture16()
{
    const HostDocument colour = ShadedPicture();
    HostDocument grey(colour.Width(), colour.Height(), 1, 2);
    for (int y = 0; y < grey.Height(); ++y)
        for (int x = 0; x < grey.Width(); ++x)
            grey.SetSample(x, y, 0, uint16_t(colour.Sample(x, y, 1) * 128));
    return grey;
}

struct WendlemooreDialogProduct
{
    // FilterDialogSuite receives the product's name, the plug-in path and the picture to filter
    // through these static members.
    static constexpr const char* kName = "Wendlemoore";
    static constexpr const char* kPlugin = WENDLEMOORE_PLUGIN;
    static HostDocument Picture() { return ShadedPicture(); }
};

using WendlemooreDialog = FilterDialogSuite<WendlemooreDialogProduct>;

// Radius and amount text written to the saved settings, with the trackbar positions and texts the
// dialog must show for them.
struct SavedCase
{
    const char* radius;
    const char* amount;
    int radiusPosition;
    int amountPosition;
    const char* radiusText;
    const char* amountText;
};
}

TEST_F(WendlemooreDialog, OpensOnTheDefaultsAndOKSavesThem)
{
    // With no actions and no cancel, the dialog closes with OK on the defaults.
    const FilterDialogRun run = Run({});
    EXPECT_EQ(kPSNoErr, run.result);
    EXPECT_EQ(600, run.Position(kRadiusSlider));
    EXPECT_EQ(300, run.Position(kAmountSlider));
    EXPECT_EQ("60", run.Text(kRadiusText));
    EXPECT_EQ("30", run.Text(kAmountText));
    EXPECT_EQ("100%", run.Text(kZoomText));
    EXPECT_EQ("Wendlemoore - version 1.2.0", run.Text(kVersionLine));
    // Keys 0 and 1 hold radius and amount as the positions over 10 and over 1000: 600 gives 60 and
    // 300 gives 0.3.
    const std::map<std::string, std::string> expected = {{"0", "60"}, {"1", "0.3"}, {"2", "0.5"}, {"3", "0"}};
    EXPECT_EQ(expected, SavedSettings(kProduct));
    // The image from OK must match, sample for sample, the filter run without a dialog on the
    // settings just saved.
    EXPECT_EQ(0, LargestDifference(FilteredWithoutDialog(Plugin(), ShadedPicture()), run.output));
}

TEST_F(WendlemooreDialog, OpensOnTheSavedSettings)
{
    const SavedCase cases[] = {
        {"60", "0.3", 600, 300, "60", "30"},
        // 0.29 is the float 0.28999999: 289 and 28, truncated.
        {"60.5", "0.29", 605, 289, "60", "28"},
        {"100", "1", 1000, 1000, "100", "100"},
        {"0", "0", 0, 0, "0", "0"},
    };
    for (const SavedCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.radius) + " " + c.amount);
        SaveSettings(kProduct, {{"0", c.radius}, {"1", c.amount}, {"2", "0.5"}});
        // The run is cancelled, so only what the dialog opens on is checked, and the saved
        // settings stay as written for this case.
        const FilterDialogRun run = Run({}, true /*cancel*/);
        EXPECT_EQ(c.radiusPosition, run.Position(kRadiusSlider));
        EXPECT_EQ(c.amountPosition, run.Position(kAmountSlider));
        EXPECT_EQ(c.radiusText, run.Text(kRadiusText));
        EXPECT_EQ(c.amountText, run.Text(kAmountText));
    }
}

TEST_F(WendlemooreDialog, TrackbarsSetTheSettingsAndTheResultIsTheFiltersOwn)
{
    const FilterDialogRun run =
        Run({DialogAction::SetTrackbar(kRadiusSlider, 605), DialogAction::SetTrackbar(kAmountSlider, 290)});
    EXPECT_EQ(kPSNoErr, run.result);
    // While a trackbar moves the radius shows its position's tenth, the amount its truncated percent.
    EXPECT_EQ("60", run.Text(kRadiusText));
    EXPECT_EQ("28", run.Text(kAmountText));
    // Saved values come from the positions, not the shown texts: 605 and 290 are saved as 60.5 and
    // 0.29 though the texts show 60 and 28.
    const std::map<std::string, std::string> saved = SavedSettings(kProduct);
    EXPECT_EQ("60.5", saved.at("0"));
    EXPECT_EQ("0.29", saved.at("1"));
    // The same settings without the dialog give the same image.
    EXPECT_EQ(0, LargestDifference(FilteredWithoutDialog(Plugin(), ShadedPicture()), run.output));
}

TEST_F(WendlemooreDialog, ArrowsMoveTheirTrackbarByTenPositions)
{
    // Each arrow step is ten positions: radius 600 + 2 x 10 = 620 and amount 300 - 3 x 10 = 270,
    // saved as 62 and 0.27.
    const FilterDialogRun run = Run({DialogAction::Nudge(kRadiusArrows, 2), DialogAction::Nudge(kAmountArrows, -3)});
    EXPECT_EQ(620, run.Position(kRadiusSlider));
    EXPECT_EQ(270, run.Position(kAmountSlider));
    EXPECT_EQ("62", run.Text(kRadiusText));
    EXPECT_EQ("27", run.Text(kAmountText));
    const std::map<std::string, std::string> saved = SavedSettings(kProduct);
    EXPECT_EQ("62", saved.at("0"));
    EXPECT_EQ("0.27", saved.at("1"));
}

TEST_F(WendlemooreDialog, AnArrowPastTheEndIsRefusedAndStillRecomputes)
{
    // Moving the trackbar only redraws: the result pane still shows radius 60.
    const HostDocument moved = Run({DialogAction::SetTrackbar(kRadiusSlider, 1000)}, true).PanePixels(kResultPane);
    const FilterDialogRun refused =
        Run({DialogAction::SetTrackbar(kRadiusSlider, 1000), DialogAction::Nudge(kRadiusArrows, 1)});
    EXPECT_EQ(1000, refused.Position(kRadiusSlider));
    EXPECT_EQ("100", refused.Text(kRadiusText));
    EXPECT_EQ("100", SavedSettings(kProduct).at("0"));

    // The refused click recomputed the pane with radius 100: what a dialog opened on 100 shows.
    const HostDocument recomputed = refused.PanePixels(kResultPane);
    // This must run after the run above, whose OK saved radius 100, so that this dialog opens on
    // it.
    const HostDocument openedOn100 = Run({}, true).PanePixels(kResultPane);
    EXPECT_EQ(0, LargestDifference(openedOn100, recomputed));
    // The run that only moved the trackbar to 1000 still shows radius 60's result, so its pane
    // differs.
    EXPECT_NE(0, LargestDifference(openedOn100, moved));
}

TEST_F(WendlemooreDialog, CancelSavesNothingAndAnswersUserCancelled)
{
    SaveSettings(kProduct, {{"0", "60.5"}, {"1", "0.29"}, {"2", "0.5"}});
    const std::map<std::string, std::string> before = SavedSettings(kProduct);
    // Moving the radius and then cancelling returns the user-cancelled code, leaves the settings
    // unchanged and gives the picture itself as output.
    const FilterDialogRun run = Run({DialogAction::SetTrackbar(kRadiusSlider, 900)}, true);
    EXPECT_EQ(kPSUserCanceledErr, run.result);
    EXPECT_EQ(before, SavedSettings(kProduct));
    EXPECT_EQ(0, LargestDifference(ShadedPicture(), run.output));
}

TEST_F(WendlemooreDialog, PanesShowTheInputAndTheFilteredRegionAt100Percent)
{
    const FilterDialogRun run = Run({}, true);
    const HostDocument result = run.PanePixels(kResultPane);
    const HostDocument picture = ShadedPicture();
    // This is the centred region of the picture that the result pane's size covers; the original
    // pane must show exactly that crop.
    const PSRect view = CentredView(picture, result);
    EXPECT_EQ(0, LargestDifference(Crop(picture, view), run.PanePixels(kOriginalPane)));

    // An independent run of the filter over exactly that region.
    EXPECT_EQ(0, LargestDifference(FilteredRegion(Plugin(), picture, view), result));
}

TEST_F(WendlemooreDialog, ZoomOutHalvesThePreview)
{
    // One click from 100% gives 50% and disables zoom out, so 50% is the smallest zoom reachable
    // here.
    const FilterDialogRun run = Run({DialogAction::Click(kZoomOut)}, true);
    EXPECT_EQ("50%", run.Text(kZoomText));
    EXPECT_FALSE(run.Control(kZoomOut).enabled);
}

TEST_F(WendlemooreDialog, A16BitGreyDocumentGetsTheSameDialogAndItsOwnResult)
{
    // Amount position 750 shows 75 and saves 0.75 on a 16-bit grey document, just as on the 8-bit
    // colour picture.
    const FilterDialogRun run = RunOn(ShadedGreyPicture16(), {DialogAction::SetTrackbar(kAmountSlider, 750)});
    EXPECT_EQ(kPSNoErr, run.result);
    EXPECT_EQ("75", run.Text(kAmountText));
    EXPECT_EQ("0.75", SavedSettings(kProduct).at("1"));
    EXPECT_EQ(0, LargestDifference(FilteredWithoutDialog(Plugin(), ShadedGreyPicture16()), run.output));
    // The panes show the document brought to 8 bits: grey in every channel.
    const HostDocument original = run.PanePixels(kOriginalPane);
    // Plane 0 equals plane 2 at (10, 10): the grey document is shown with the same value in each
    // channel.
    EXPECT_EQ(original.Sample(10, 10, 0), original.Sample(10, 10, 2));
    EXPECT_NE(0, LargestDifference(original, run.PanePixels(kResultPane)));
}

TEST_F(WendlemooreDialog, AKeyboardMoveOfEitherTrackbarRecomputesTheResultPane)
{
    // From the defaults: Radius at 600, Amount at 300.
    const KeyboardMove moves[] = {
        {"Radius: Page Up twice", {}, kRadiusSlider, kRadiusArrows, VK_PRIOR, 2, 400},
        {"Amount: End", {}, kAmountSlider, kAmountArrows, VK_END, 1, 1000},
    };
    for (const KeyboardMove& move : moves)
        ExpectKeyboardMoveRecomputes(Plugin(), ShadedPicture(), move, {kResultPane, kOriginalPane});
}
