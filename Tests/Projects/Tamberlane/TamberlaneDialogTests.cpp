// The noise-reduction dialogs in Tamberlane.8bf, driven through the stand-in host as a person
// drives them: which dialog a document gets, what it shows for saved strengths, what OK saves, and
// what its four panes show.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "FilterDialogRun.h"
#include "HostCodes.h"
#include "LocksTestSupport.h"
#include "TamberlaneSliderScales.h"
#include "XPSLockedPixelBuffer.h"
#include "XTamberlaneAlgorithm.h"
#include "XTamberlaneParamRegistry.h"

namespace
{
// The settings key under which the dialog's strengths are saved and read back.
const std::string kProduct = "Tamberlane";
// Control identifiers inside the dialog, looked up through HasControl, Text and Position; they are
// not in numeric order.
enum Control
{
    kResultPane = 3,
    kZoomText = 4,
    kZoomOut = 6,
    kLuminancePane = 13,
    kChrominancePane = 14,
    kOriginalPane = 15,
    kLuminanceSlider = 11,
    kColourSlider = 12,
    kLuminanceText = 16,
    kColourText = 17,
    kLuminanceArrows = 18,
    kColourArrows = 19,
    kVersionLine = 100
};

// A colour gradient under grain of every hue; the same grain on every run.
HostDocument GrainyPicture(int planes)
{
    // 300 by 220 pixels at one byte per sample.
    HostDocument picture(300, 220, planes, 1);
    // The generator state begins at the same value on every call and advances once per sample, so
    // each picture gets identical grain.
    unsigned state = 12345;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            for (int plane = 0; plane < planes; ++plane)
            {
                state = state * 1103515245u + 12345u;
                // (state >> 16) % 41 lies in 0..40, so the grain lies in [-20, 20].
                const int grain = int((state >> 16) % 41) - 20;
                // Plane 0 rises along x, plane 1 along y, and any other plane along x + y; for
                // example plane 0 at x = 299 has a base of 60 + 99 = 159.
                const int base = 60 + (plane == 0 ? x / 3 : plane == 1 ? y / 2 : (x + y) / 5);
                // Clamped to [0, 255] so grain near the ends of the range cannot wrap around.
                picture.SetSample(x, y, plane, uint16_t(std::min(255, std::max(0, base + grain))));
            }
    return picture;
}

// The traits the dialog suite reads: the name to show, the plugin to load and the default picture.
struct TamberlaneDialogProduct
{
    static constexpr const char* kName = "Tamberlane";
    static constexpr const char* kPlugin = TAMBERLANE_PLUGIN;
    // Run's picture: the colour dialog; the greyscale one is run with RunOn.
    static HostDocument Picture() { return GrainyPicture(3); }
};

class TamberlaneDialog : public FilterDialogSuite<TamberlaneDialogProduct>
{
protected:
    // Saves both strengths as exact text under the keys "0" and "1", the keys the dialog reads on
    // opening.
    void SaveStrengths(float luminance, float colour)
    {
        SaveSettings(kProduct, {{"0", ExactText(luminance)}, {"1", ExactText(colour)}});
    }
};
}

TEST_F(TamberlaneDialog, ColourImagesGetTwoSettingsAndGreyImagesOne)
{
    // Passing true ends the run in cancel, as the grey run's result shows, so only the controls
    // and texts are checked and nothing is saved.
    const FilterDialogRun colour = Run({}, true);
    EXPECT_EQ("Tamberlane - version 1.2.0", colour.Text(kVersionLine));
    // A colour image gets both sliders, texts and arrow pairs, plus the luminance and chrominance
    // panes.
    for (int id : {kLuminanceSlider, kColourSlider, kLuminanceText, kColourText, kLuminanceArrows, kColourArrows,
                   kLuminancePane, kChrominancePane})
        EXPECT_TRUE(colour.HasControl(id)) << id;

    const FilterDialogRun grey = RunOn(GrainyPicture(1), {}, true);
    EXPECT_EQ(kPSUserCanceledErr, grey.result);
    EXPECT_TRUE(grey.HasControl(kLuminanceSlider));
    // A grey image keeps only the luminance controls and has no split panes.
    for (int id : {kColourSlider, kColourText, kColourArrows, kLuminancePane, kChrominancePane})
        EXPECT_FALSE(grey.HasControl(id)) << id;
    EXPECT_EQ("0", grey.Text(kLuminanceText));
}

TEST_F(TamberlaneDialog, OpensOnTheSavedStrengths)
{
    struct Case
    {
        float luminance;
        float colour;
        int luminancePosition;
        int colourPosition;
        const char* luminanceText;
        const char* colourText;
    };
    // A strength of 0.2 is position 1000, shown as "100"; colour 0.5 lands on 630, shown as "63";
    // the third luminance strength sits at position 500 on the curve, yet opens at 499 because the
    // inverse mapping truncates and may land one below.
    const Case cases[] = {
        {0.0f, 0.0f, 0, 0, "0", "0"},
        {0.2f, 0.5f, 1000, 630, "100", "63"},
        {0.2f * 0.3660254f, 1.0f, 499, 1000, "49", "100"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ExactText(c.luminance) + " " + ExactText(c.colour));
        SaveStrengths(c.luminance, c.colour);
        const FilterDialogRun run = Run({}, true);
        EXPECT_EQ(c.luminancePosition, run.Position(kLuminanceSlider));
        EXPECT_EQ(c.colourPosition, run.Position(kColourSlider));
        EXPECT_EQ(c.luminanceText, run.Text(kLuminanceText));
        EXPECT_EQ(c.colourText, run.Text(kColourText));
    }
}

TEST_F(TamberlaneDialog, OKSavesWhatThePositionsMapToAndTheResultIsTheFiltersOwn)
{
    // Without true the run ends with OK; the texts show the positions in tenths, so 500 becomes
    // "50" and 800 becomes "80".
    const FilterDialogRun run =
        Run({DialogAction::SetTrackbar(kLuminanceSlider, 500), DialogAction::SetTrackbar(kColourSlider, 800)});
    EXPECT_EQ(kPSNoErr, run.result);
    EXPECT_EQ("50", run.Text(kLuminanceText));
    EXPECT_EQ("80", run.Text(kColourText));
    const std::map<std::string, std::string> saved = SavedSettings(kProduct);
    // What is saved is the strength the position maps to, not anything parsed back from the shown
    // text.
    EXPECT_EQ(SavedText(SliderPositionToLuminance(500)), saved.at("0"));
    EXPECT_EQ(SavedText(SliderPositionToColour(800)), saved.at("1"));
    // The same strengths without the dialog give the same image, and it is not the input.
    SaveStrengths(SliderPositionToLuminance(500), SliderPositionToColour(800));
    // Filtering with the same saved strengths and no dialog must give the dialog's output exactly,
    // and the check against the input shows that output is not simply the unchanged picture.
    const HostDocument without = FilteredWithoutDialog(Plugin(), GrainyPicture(3));
    EXPECT_EQ(0, LargestDifference(without, run.output));
    EXPECT_NE(0, LargestDifference(GrainyPicture(3), run.output));
}

TEST_F(TamberlaneDialog, ArrowsStepByTenAndAStepPastTheEndIsRefusedButRecomputes)
{
    // Each nudge moves the slider by 10 positions: three nudges give 30 ("3") and two give 20
    // ("2").
    const FilterDialogRun stepped =
        Run({DialogAction::Nudge(kLuminanceArrows, 3), DialogAction::Nudge(kColourArrows, 2)});
    EXPECT_EQ(30, stepped.Position(kLuminanceSlider));
    EXPECT_EQ(20, stepped.Position(kColourSlider));
    EXPECT_EQ("3", stepped.Text(kLuminanceText));
    EXPECT_EQ("2", stepped.Text(kColourText));
    EXPECT_EQ(SavedText(SliderPositionToColour(20)), SavedSettings(kProduct).at("1"));

    // Cleared so the following runs open on the default strengths of 0.
    ForgetSettings(kProduct);
    // Moving the trackbar to 995 only redraws: the result pane keeps the strength-0 result.
    const HostDocument moved = Run({DialogAction::SetTrackbar(kLuminanceSlider, 995)}, true).PanePixels(kResultPane);
    // From 995, one more step of 10 would pass 1000, so the slider stays at 995 and its text shows
    // 99.
    const FilterDialogRun refused =
        Run({DialogAction::SetTrackbar(kLuminanceSlider, 995), DialogAction::Nudge(kLuminanceArrows, 1)});
    EXPECT_EQ(995, refused.Position(kLuminanceSlider));
    EXPECT_EQ("99", refused.Text(kLuminanceText));
    // OK saves the strength of 995, so the refused step did not reset it.
    EXPECT_EQ(SavedText(SliderPositionToLuminance(995)), SavedSettings(kProduct).at("0"));
    // The refused click recomputed the pane with the strength of 995.
    SaveStrengths(SliderPositionToLuminance(995), 0.0f);
    // The pane opened directly on the 995 strength matches the refused run's pane, yet differs
    // from the pane after a bare trackbar move, which kept its strength-0 result.
    const HostDocument openedOnSaved = Run({}, true).PanePixels(kResultPane);
    EXPECT_EQ(0, LargestDifference(openedOnSaved, refused.PanePixels(kResultPane)));
    EXPECT_NE(0, LargestDifference(openedOnSaved, moved));
}

TEST_F(TamberlaneDialog, CancelSavesNothingAndAnswersUserCancelled)
{
    // The slider is moved, but the run ends in cancel: nothing is saved and the output equals the
    // input.
    const FilterDialogRun run = Run({DialogAction::SetTrackbar(kLuminanceSlider, 700)}, true);
    EXPECT_EQ(kPSUserCanceledErr, run.result);
    EXPECT_TRUE(SavedSettings(kProduct).empty());
    EXPECT_EQ(0, LargestDifference(GrainyPicture(3), run.output));
}

TEST_F(TamberlaneDialog, ResultAndOriginalPanesAgainstAnIndependentRunOfTheirRegion)
{
    // The colour picture comes first, then the grey one; the strengths are saved again before each
    // run.
    for (int planes : {3, 1})
    {
        SCOPED_TRACE(planes);
        SaveStrengths(0.1f, 0.6f);
        const HostDocument picture = GrainyPicture(planes);
        const FilterDialogRun run = RunOn(picture, {}, true);
        const HostDocument result = run.PanePixels(kResultPane);
        // The view is the part of the picture shown in the result pane; the original pane must be
        // its crop and the result pane its filtered region.
        const PSRect view = CentredView(picture, result);
        EXPECT_EQ(0, LargestDifference(Crop(picture, view), run.PanePixels(kOriginalPane)));
        EXPECT_EQ(0, LargestDifference(FilteredRegion(Plugin(), picture, view), result));
    }
}

TEST_F(TamberlaneDialog, ColourAndLuminancePanesSplitTheResult)
{
    SaveStrengths(0.1f, 0.6f);
    const FilterDialogRun run = Run({}, true);
    const HostDocument result = run.PanePixels(kResultPane);
    const HostDocument chrominance = run.PanePixels(kChrominancePane);
    const HostDocument luminance = run.PanePixels(kLuminancePane);
    // Widths are checked before indexing, so each Sample call below stays inside the other panes.
    ASSERT_EQ(result.Width(), chrominance.Width());
    ASSERT_EQ(result.Width(), luminance.Width());
    int largestChrominance = 0;
    int largestLuminance = 0;
    for (int y = 0; y < result.Height(); ++y)
        for (int x = 0; x < result.Width(); ++x)
        {
            int rgb[3];
            for (int plane = 0; plane < 3; ++plane)
                rgb[plane] = result.Sample(x, y, plane);
            // For (250, 10, 10), y601 is about 81.79, so d would be 45.71, but 255 - 250 caps it
            // at 5 and the chrominance pane should show (255, 15, 15); for (200, 200, 200), d is
            // about -72.48 and each sample becomes 127.
            const double y601 = 0.299148 * rgb[0] + 0.586656 * rgb[1] + 0.114072 * rgb[2];
            // Half luminance within each sample's headroom: every sample moves by the same d.
            const int low = std::min({rgb[0], rgb[1], rgb[2]});
            const int high = std::max({rgb[0], rgb[1], rgb[2]});
            const double d = std::min(std::max(127.5 - y601, double(-low)), double(255 - high));
            for (int plane = 0; plane < 3; ++plane)
            {
                largestChrominance = std::max(largestChrominance, std::abs(int(std::trunc(rgb[plane] + d)) -
                                                                           int(chrominance.Sample(x, y, plane))));
                largestLuminance =
                    std::max(largestLuminance, std::abs(int(std::lround(y601)) - int(luminance.Sample(x, y, plane))));
            }
        }
    // The filter stages the arithmetic in single precision: a sample may land one step apart.
    EXPECT_LE(largestChrominance, 1);
    EXPECT_LE(largestLuminance, 1);
}

TEST_F(TamberlaneDialog, AZoomedOutResultPaneIsThePreviewOfItsRegionAtThatLevel)
{
    SaveStrengths(0.1f, 0.6f);
    // One click on zoom out shows 50%, that is level -1.
    const FilterDialogRun run = Run({DialogAction::Click(kZoomOut)}, true);
    ASSERT_EQ("50%", run.Text(kZoomText));
    const HostDocument pane = run.PanePixels(kResultPane);

    // At level -1 the 300 x 220 picture is 150 x 110, smaller than the pane: the view is pinned to
    // its middle (75, 55), and the pane's top-left corner shows (75 - w / 2, 55 - h / 2), rounded down.
    const HostDocument picture = GrainyPicture(3);
    const int level = -1;
    // At level -1 the picture is 150 by 110.
    const XMathRect image = {0, 0, picture.Width() / 2, picture.Height() / 2};
    // For a pane 200 wide, floor(75 - 100) = -25, so pane column 0 shows x = -25, left of the
    // picture.
    const int left = int(std::floor(image.x1 / 2.0 - pane.Width() / 2.0));
    const int top = int(std::floor(image.y1 / 2.0 - pane.Height() / 2.0));
    const XMathRect view = {left, top, left + pane.Width(), top + pane.Height()};

    // The algorithm's preview of that region and level, computed in this process.
    XHostCallFixture host(picture.Width(), picture.Height(), 3, 1);
    host.Source() = picture;
    host.Begin();
    XTamberlaneAlgorithm algorithm;
    XTamberlaneParamRegistry strengths(0.1f, 0.6f);
    const XPSLockedPixelBuffer preview(view, kXPSRGBMode);
    XPSPixelMap map = preview.GetPixelMap();
    algorithm.ProcessPreview(map, level, strengths, false);

    int largest = 0;
    // Only pixels inside the picture are compared; each buffer sample is addressed from baseAddr
    // by its row, column and plane offsets relative to the buffer's top-left bound.
    for (int y = image.y0; y < image.y1; ++y)
        for (int x = image.x0; x < image.x1; ++x)
            for (int plane = 0; plane < 3; ++plane)
            {
                const unsigned char* sample = static_cast<const unsigned char*>(map.baseAddr) +
                                              (y - map.bounds.top) * map.rowBytes +
                                              (x - map.bounds.left) * map.colBytes + plane * map.planeBytes;
                largest = std::max(largest, std::abs(int(*sample) - int(pane.Sample(x - left, y - top, plane))));
            }
    EXPECT_EQ(0, largest);
    // Beyond the picture the pane is black.
    EXPECT_EQ(0, pane.Sample(0, 0, 0) + pane.Sample(0, 0, 1) + pane.Sample(0, 0, 2));
}

// Each move names a slider and its arrows, the key pressed, how many times, and the expected end
// position; colour documents check all four panes, grey ones only the result and original panes.
TEST_F(TamberlaneDialog, AKeyboardMoveOfEitherStrengthRecomputesThePanes)
{
    // From the defaults (both at 0); the page is 50 positions.
    const KeyboardMove colourMoves[] = {
        {"luminance: Page Down three times", {}, kLuminanceSlider, kLuminanceArrows, VK_NEXT, 3, 150},
        {"colour: End", {}, kColourSlider, kColourArrows, VK_END, 1, 1000},
    };
    for (const KeyboardMove& move : colourMoves)
        ExpectKeyboardMoveRecomputes(Plugin(), GrainyPicture(3), move,
                                     {kResultPane, kOriginalPane, kChrominancePane, kLuminancePane});
    // Starting from 700, two Page Up presses of 50 positions each end at 600.
    ExpectKeyboardMoveRecomputes(Plugin(), GrainyPicture(1),
                                 {"greyscale luminance: Page Up twice",
                                  {DialogAction::SetTrackbar(kLuminanceSlider, 700)},
                                  kLuminanceSlider,
                                  kLuminanceArrows,
                                  VK_PRIOR,
                                  2,
                                  600},
                                 {kResultPane, kOriginalPane});
}
