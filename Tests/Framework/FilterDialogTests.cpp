// The test filter's dialog run by the stand-in host and driven as a person drives it: zoom
// buttons and texts, dragging the panes, the number box and its arrows, failures inside a
// handler, and what each pane shows, read back from the dialog's own pixels.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include <windows.h>

#include "FilterDialogRun.h"
#include "HostCodes.h"
#include "TestFilterFixture.h"

namespace
{
const int kResultPane = 13;
const int kOriginalPane = 3;
const int kZoomText = 4;
const int kZoomIn = 5;
const int kZoomOut = 6;
const int kAmountText = 16;
const int kAmountArrows = 18;
const int kAmountSlider = 11;
const char* const kBugReportCaption = "A problem has occured";

// A pane's place in the dialog.
struct Pane
{
    int left, top, width, height;
};

Pane PaneOf(const DialogRun& run, int id)
{
    const ControlState& placeholder = run.Control(id);
    return Pane{placeholder.left, placeholder.top, placeholder.right - placeholder.left,
                placeholder.bottom - placeholder.top};
}

// R = x mod 256, G = y mod 256, B = 7; 16-bit documents hold 128 times these.
HostDocument CoordinateDocument(int width, int height, int bytesPerSample)
{
    HostDocument document(width, height, 3, bytesPerSample);
    const uint16_t scale = bytesPerSample == 2 ? 128 : 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            document.SetSample(x, y, 0, uint16_t(x % 256 * scale));
            document.SetSample(x, y, 1, uint16_t(y % 256 * scale));
            document.SetSample(x, y, 2, uint16_t(7 * scale));
        }
    return document;
}

// The 8-bit value a pane shows for pixel (x, y) of the image at a level: the box average
// that the host serves for a reduced level (halves up), brought to 8 bits by truncation.
uint8_t ShownSample(const HostDocument& document, int x, int y, int plane, int level)
{
    if (level > 0)
        return ShownSample(document, x >> level, y >> level, plane, 0);
    const int block = 1 << -level;
    uint32_t sum = 0;
    for (int j = 0; j < block; ++j)
        for (int i = 0; i < block; ++i)
            sum += document.Sample(x * block + i, y * block + j, plane);
    const uint32_t average = (sum + block * block / 2) / (block * block);
    return uint8_t(document.BytesPerSample() == 2 ? average * 255 / 32768 : average);
}

// Compares a pane's pixels with the image at a level seen through the view whose top-left
// corner is (viewX, viewY); outside the image the pane is black; the result pane shows the
// inverted image inside the filter rectangle (the whole image unless given, at level 0).
// Answers the first difference, or an empty text.
std::string ComparePane(const DialogPixels& pixels, const Pane& pane, const HostDocument& document, int level,
                        int viewX, int viewY, bool result, PSRect filterRect = PSRect{0, 0, 30000, 30000})
{
    const double scale = std::ldexp(1.0, level);
    const int levelWidth = level >= 0 ? int(document.Width() * scale) : document.Width() >> -level;
    const int levelHeight = level >= 0 ? int(document.Height() * scale) : document.Height() >> -level;
    for (int j = 0; j < pane.height; ++j)
        for (int i = 0; i < pane.width; ++i)
        {
            const int x = viewX + i;
            const int y = viewY + j;
            uint32_t expected = 0;
            const int fullX = int(std::floor(x / scale));
            const int fullY = int(std::floor(y / scale));
            const bool inverted = result && fullX >= filterRect.left && fullX < filterRect.right &&
                                  fullY >= filterRect.top && fullY < filterRect.bottom;
            if (x >= 0 && y >= 0 && x < levelWidth && y < levelHeight)
                for (int plane = 0; plane < 3; ++plane)
                {
                    const uint8_t sample = ShownSample(document, x, y, plane, level);
                    expected = expected << 8 | uint8_t(inverted ? 255 - sample : sample);
                }
            const uint32_t shown = pixels.At(pane.left + i, pane.top + j);
            if (shown != expected)
            {
                std::ostringstream difference;
                difference << std::hex << "pane pixel (" << std::dec << i << ", " << j << ") shows " << std::hex
                           << shown << ", image pixel (" << std::dec << x << ", " << y << ") at level " << level
                           << " is " << std::hex << expected;
                return difference.str();
            }
        }
    return std::string();
}

// The top-left corner of the view of a pane centred on image point (cx, cy) at a level,
// when the centre needs no clamping.
int ViewCorner(int centre, int paneSize, int level)
{
    return int(std::floor(centre * std::ldexp(1.0, level) - paneSize * 0.5));
}

std::vector<DialogAction> Clicks(int id, int count)
{
    return std::vector<DialogAction>(size_t(count), DialogAction::Click(id));
}

class FilterDialogTest : public TestFilterFixture
{
protected:
    DialogRun RunDialog(HostDocument& image, const std::vector<DialogAction>& actions, bool ok = false,
                        const HostRunOptions& options = HostRunOptions())
    {
        return RunFilterDialog(plugin, image, actions, ok, options);
    }

    // The result pane's size (both panes have the same).
    Pane ResultPane()
    {
        HostDocument small = MakeDocument(3, 1);
        return PaneOf(RunDialog(small, {}), kResultPane);
    }
};
}

TEST_F(FilterDialogTest, ZoomStopsAtTheLimitsWithTheButtonsAndTheText)
{
    const Pane pane = ResultPane();
    struct Case
    {
        const char* name;
        int width, height;
        int zoomOutClicks, zoomInClicks;
        const char* text;
        bool zoomInEnabled, zoomOutEnabled;
        size_t refusedClicks;
    };
    // Images that fit the pane at 100%, at 50% and at 6.25%; a click on a disabled button
    // is refused as a person's would be.
    const Case cases[] = {
        {"fits: nothing to zoom out", 100, 80, 1, 0, "100%", true, false, 1},
        {"fits: zoomed in to the end", 100, 80, 0, 4, "800%", false, true, 1},
        {"half: one step out", pane.width * 3 / 2, pane.height * 3 / 2, 2, 0, "50%", true, false, 1},
        {"tenth: four steps out", pane.width * 10, pane.height * 10, 4, 0, "6%", true, false, 0},
    };
    for (const Case& c : cases)
    {
        HostDocument image(c.width, c.height, 1, 1);
        std::vector<DialogAction> actions = Clicks(kZoomOut, c.zoomOutClicks);
        const std::vector<DialogAction> zoomIn = Clicks(kZoomIn, c.zoomInClicks);
        actions.insert(actions.end(), zoomIn.begin(), zoomIn.end());
        const DialogRun run = RunDialog(image, actions);
        EXPECT_EQ(kPSUserCanceledErr, run.result) << c.name;
        EXPECT_EQ(c.text, run.Control(kZoomText).text) << c.name;
        EXPECT_EQ(c.zoomInEnabled, run.Control(kZoomIn).enabled) << c.name;
        EXPECT_EQ(c.zoomOutEnabled, run.Control(kZoomOut).enabled) << c.name;
        EXPECT_EQ(c.refusedClicks, run.scriptErrors.size()) << c.name;
    }
}

TEST_F(FilterDialogTest, ZoomingOutAndBackInRestoresTheLevelsAndTheButtons)
{
    const Pane pane = ResultPane();
    HostDocument image(pane.width * 5, pane.height * 5, 1, 1);
    std::vector<DialogAction> actions = Clicks(kZoomOut, 3);
    const std::vector<DialogAction> back = Clicks(kZoomIn, 3);
    actions.insert(actions.end(), back.begin(), back.end());
    const DialogRun run = RunDialog(image, actions);
    EXPECT_EQ("100%", run.Control(kZoomText).text);
    EXPECT_TRUE(run.Control(kZoomIn).enabled);
    EXPECT_TRUE(run.Control(kZoomOut).enabled);
    EXPECT_TRUE(run.scriptErrors.empty());
}

TEST_F(FilterDialogTest, PanesShowTheImageAtEveryZoomLevel)
{
    struct Case
    {
        int bytesPerSample;
        int zoomOutClicks, zoomInClicks;
        int level;
    };
    // Below, at and above 100%; at 25% the image is smaller than the pane and black around.
    const Case cases[] = {{1, 2, 0, -2}, {1, 1, 0, -1}, {1, 0, 0, 0}, {1, 0, 1, 1},
                          {1, 0, 3, 3},  {2, 1, 0, -1}, {2, 0, 0, 0}, {2, 0, 2, 2}};
    for (const Case& c : cases)
    {
        HostDocument image = CoordinateDocument(600, 400, c.bytesPerSample);
        std::vector<DialogAction> actions = Clicks(kZoomOut, c.zoomOutClicks);
        const std::vector<DialogAction> zoomIn = Clicks(kZoomIn, c.zoomInClicks);
        actions.insert(actions.end(), zoomIn.begin(), zoomIn.end());
        const DialogRun run = RunDialog(image, actions);
        const std::string name = std::to_string(8 * c.bytesPerSample) + "-bit at level " + std::to_string(c.level);
        ASSERT_TRUE(run.scriptErrors.empty()) << name;
        for (int id : {kResultPane, kOriginalPane})
        {
            const Pane pane = PaneOf(run, id);
            // The view is centred on the image's middle (300, 200).
            EXPECT_EQ("", ComparePane(run.pixels, pane, image, c.level, ViewCorner(300, pane.width, c.level),
                                      ViewCorner(200, pane.height, c.level), id == kResultPane))
                << name << (id == kResultPane ? ", result pane" : ", original pane");
        }
    }
}

TEST_F(FilterDialogTest, DraggingOnePaneMovesEveryPane)
{
    HostDocument small = MakeDocument(3, 1);
    const Pane original = PaneOf(RunDialog(small, {}), kOriginalPane);
    // The image follows the mouse: dragging the original pane left and up shows what lay
    // right of and below its view, in both panes.
    HostDocument image = CoordinateDocument(600, 400, 1);
    const int startX = original.left + 100;
    const int startY = original.top + 80;
    const DialogRun run = RunDialog(image, {DialogAction::Drag(startX, startY, startX - 50, startY - 30)});
    ASSERT_TRUE(run.scriptErrors.empty());
    for (int id : {kResultPane, kOriginalPane})
        EXPECT_EQ("", ComparePane(run.pixels, PaneOf(run, id), image, 0, ViewCorner(300, original.width, 0) + 50,
                                  ViewCorner(200, original.height, 0) + 30, id == kResultPane))
            << (id == kResultPane ? "result pane" : "original pane");
}

TEST_F(FilterDialogTest, DraggingStopsAtTheImageEdge)
{
    HostDocument image = CoordinateDocument(600, 400, 1);
    const Pane pane = ResultPane();
    // Far beyond the right and bottom edges: the view ends at the image's corner.
    const DialogRun run =
        RunDialog(image, {DialogAction::Drag(pane.left + 200, pane.top + 150, pane.left - 900, pane.top - 900)});
    for (int id : {kResultPane, kOriginalPane})
        EXPECT_EQ("", ComparePane(run.pixels, PaneOf(run, id), image, 0, 600 - pane.width, 400 - pane.height,
                                  id == kResultPane));
}

TEST_F(FilterDialogTest, ArrowsNudgeTheTrackbarAndTheNumberBoxFollows)
{
    struct Case
    {
        const char* name;
        std::vector<DialogAction> actions;
        int position;
        const char* text;
    };
    const Case cases[] = {
        {"up three", {DialogAction::Nudge(kAmountArrows, 3)}, 530, "53.0"},
        {"down two", {DialogAction::Nudge(kAmountArrows, -2)}, 480, "48.0"},
        {"trackbar dragged", {DialogAction::SetTrackbar(kAmountSlider, 123)}, 123, "12.3"},
        {"a step beyond the top is refused whole",
         {DialogAction::SetTrackbar(kAmountSlider, 995), DialogAction::Nudge(kAmountArrows, 1)},
         995,
         "99.5"},
        {"a step below the bottom is refused whole",
         {DialogAction::SetTrackbar(kAmountSlider, 5), DialogAction::Nudge(kAmountArrows, -1)},
         5,
         "0.5"},
    };
    for (const Case& c : cases)
    {
        HostDocument image = MakeDocument(3, 1);
        const DialogRun run = RunDialog(image, c.actions);
        EXPECT_EQ(c.position, run.Control(kAmountSlider).position) << c.name;
        EXPECT_EQ(c.text, run.Control(kAmountText).text) << c.name;
    }
}

TEST_F(FilterDialogTest, FailureInsideAHandlerEndsTheDialogAndNothingIsSaved)
{
    SaveInvert(false);
    SetOption("HandlerFailure", "assertion");
    HostDocument image = MakeDocument(3, 1);
    const HostDocument before = image;
    // The amount changes in the dialog's copy; the zoom's recomputation fails.
    const DialogRun run =
        RunDialog(image, {DialogAction::SetTrackbar(kAmountSlider, 300), DialogAction::Click(kZoomIn)}, true /*ok*/);
    EXPECT_EQ(kPSReportedFailure, run.result);
    ASSERT_EQ(1u, run.windows.size());
    EXPECT_EQ(kBugReportCaption, run.windows[0].caption);
    EXPECT_FALSE(SavedInvert()) << "the saved parameters stay as they were";
    EXPECT_EQ(before.Sample(3, 2, 0), image.Sample(3, 2, 0));
}

TEST_F(FilterDialogTest, OriginalPaneFollowsTheZoomAtTheImageCorner)
{
    // At the image's top-left corner the view's rectangle is the same at every level.
    HostDocument image = CoordinateDocument(900, 700, 1);
    HostRunOptions corner;
    corner.hasFilterRect = true;
    corner.filterRect = PSRect{0, 0, 10, 10};
    const DialogRun run = RunDialog(image, {DialogAction::Click(kZoomOut)}, false, corner);
    EXPECT_EQ("50%", run.Control(kZoomText).text);
    EXPECT_EQ("", ComparePane(run.pixels, PaneOf(run, kOriginalPane), image, -1, 0, 0, false));
    EXPECT_EQ("", ComparePane(run.pixels, PaneOf(run, kResultPane), image, -1, 0, 0, true, corner.filterRect));
}

TEST_F(FilterDialogTest, DragInProgressWhenTheDialogEndsIsEnded)
{
    struct Case
    {
        const char* name;
        const char* handlerFailure;
        bool pressOnly;
        PSOSErr result;
    };
    // OK by the keyboard while the button is held; a recomputation that fails during the drag.
    const Case cases[] = {{"OK while held", "", true, kPSNoErr},
                          {"failure while dragging", "assertion", false, kPSReportedFailure}};
    for (const Case& c : cases)
    {
        SetOption("HandlerFailure", c.handlerFailure);
        SetOption("LivePreview", "yes");
        HostDocument image = CoordinateDocument(600, 400, 1);
        const Pane pane = ResultPane();
        const int x = pane.left + 50;
        const int y = pane.top + 50;
        const DialogAction drag = c.pressOnly ? DialogAction::PressMouse(x, y) : DialogAction::Drag(x, y, x - 5, y);
        const DialogRun run = RunDialog(image, {drag}, true /*ok*/);
        EXPECT_EQ(c.result, run.result) << c.name;
        EXPECT_EQ("arrow", GetOption("PointerAtClose")) << c.name << ": the drag's hand is gone with the drag";
        EXPECT_EQ(nullptr, GetCapture()) << c.name;
    }
}

TEST_F(FilterDialogTest, PointerIsTheHandOverAPaneAndTheArrowElsewhere)
{
    const Pane pane = ResultPane();
    const int x = pane.left + 50;
    const int y = pane.top + 50;
    const struct
    {
        const char* name;
        DialogAction drag;
        const char* pointer;
    } cases[] = {{"released over the pane", DialogAction::Drag(x, y, x + 10, y + 10), "hand"},
                 {"released beside the panes", DialogAction::Drag(x, y, x, pane.top + pane.height + 20), "arrow"}};
    for (const auto& c : cases)
    {
        HostDocument image = CoordinateDocument(600, 400, 1);
        RunDialog(image, {c.drag});
        EXPECT_EQ(c.pointer, GetOption("PointerAtClose")) << c.name;
    }
}

TEST_F(FilterDialogTest, ClickingTheCheckBoxRecomputesTheResultPane)
{
    HostDocument image = CoordinateDocument(600, 400, 1);
    const DialogRun run = RunDialog(image, {DialogAction::Click(10)}, true /*ok*/);
    EXPECT_EQ(kPSNoErr, run.result);
    EXPECT_EQ("Invert", run.Control(10).text);
    const Pane pane = PaneOf(run, kResultPane);
    EXPECT_EQ("", ComparePane(run.pixels, pane, image, 0, ViewCorner(300, pane.width, 0),
                              ViewCorner(200, pane.height, 0), false /*the result pane now shows the image as it is*/));
    EXPECT_FALSE(SavedInvert());
}

TEST_F(FilterDialogTest, MouseUpRecomputesTheResultPaneUnlessThePreviewIsLive)
{
    // A click beside the panes starts no drag; the button's release recomputes the result
    // pane (whose recomputation fails on purpose) unless the preview follows every move.
    const struct
    {
        const char* livePreview;
        PSOSErr result;
    } cases[] = {{"", kPSReportedFailure}, {"yes", kPSUserCanceledErr}};
    for (const auto& c : cases)
    {
        SetOption("HandlerFailure", "assertion");
        SetOption("LivePreview", c.livePreview);
        HostDocument image = MakeDocument(3, 1);
        EXPECT_EQ(c.result, RunDialog(image, {DialogAction::Drag(2, 2, 3, 3)}).result) << "live: " << c.livePreview;
    }
}

TEST_F(FilterDialogTest, EveryEndOfATrackbarMovementRecomputesTheResultPaneOnce)
{
    // A keyboard move ends with each key's release (TB_ENDTRACK, no mouse release follows); the
    // mouse ends a drag of the thumb or a press beside it with TB_ENDTRACK, possibly once more
    // when it lets the capture go, and then NM_RELEASEDCAPTURE: one recomputation all the same.
    HostDocument small = MakeDocument(3, 1);
    const ControlState trackbar = RunDialog(small, {}).Control(kAmountSlider);
    // At position 0 the thumb lies at the channel's left end, a few pixels in.
    const int thumbX = trackbar.left + 13;
    const int middleX = (trackbar.left + trackbar.right) / 2;
    const int y = (trackbar.top + trackbar.bottom) / 2;
    const DialogAction toTheLeftEnd = DialogAction::SetTrackbar(kAmountSlider, 0);
    const struct
    {
        const char* name;
        std::vector<DialogAction> actions;
        int position;
        const char* recomputations;
    } cases[] = {
        {"three presses of Page Down", {toTheLeftEnd, DialogAction::PressKey(kAmountSlider, VK_NEXT, 3)}, 300, "3"},
        {"Right, then End",
         {DialogAction::PressKey(kAmountSlider, VK_RIGHT, 1), DialogAction::PressKey(kAmountSlider, VK_END, 1)},
         1000,
         "2"},
        {"the thumb dragged to the middle", {toTheLeftEnd, DialogAction::Drag(thumbX, y, middleX, y)}, 500, "1"},
        {"a press beside the thumb pages", {toTheLeftEnd, DialogAction::Drag(middleX, y, middleX, y)}, 200, "1"},
        {"a movement without its end", {DialogAction::SetTrackbar(kAmountSlider, 300)}, 300, "0"},
    };
    for (const auto& c : cases)
    {
        HostDocument image = MakeDocument(3, 1);
        const DialogRun run = RunDialog(image, c.actions);
        EXPECT_TRUE(run.scriptErrors.empty()) << c.name;
        EXPECT_NEAR(c.position, run.Control(kAmountSlider).position, 10) << c.name;
        EXPECT_EQ(c.recomputations, GetOption("Recomputations")) << c.name;
    }
}
