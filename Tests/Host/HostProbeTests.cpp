/*
 * Runs the HostProbe plug-in through FilterHost against a small document and checks what the host
 * records: selectors sent, pixel exchanges, progress, dialogs driven or captured, suites, handles
 * and errors. A fixture loads the plug-in once for the whole suite and, for every test, builds a
 * fresh 40 x 20 document plus a copy that the pixel helpers compare against. The probe's behaviour
 * is chosen through the HOST_PROBE environment variable before a host is built. Several tests run
 * one host more than once, and its captured windows collect across those runs.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "FilterHost.h"
#include "HostCodes.h"
#include "HostError.h"
#include "HostHandles.h"
#include "PluginModule.h"

// Lets EXPECT_EQ compare whole rectangles, as the test of the selection's bounds does; all four
// edges must match.
static bool operator==(const PSRect& a, const PSRect& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

namespace
{
const char* const kProbe = "HostProbe.8bf";

// The probe plug-in loaded once, a 40 x 20 document whose samples name their place, and the
// behaviour the probe is asked for.
class HostProbeTest : public ::testing::Test
{
public:
    // One load serves every test in the suite, and the module is deleted after the last test.
    static void SetUpTestSuite() { plugin_ = new PluginModule(kProbe); }
    static void TearDownTestSuite()
    {
        delete plugin_;
        plugin_ = nullptr;
    }

    // original_ is taken before any run, so IsInverted and IsUnchanged compare against the
    // pre-filter values. Clearing the behaviour keeps a value set by an earlier test from reaching
    // this one.
    HostProbeTest() : document_(MakeDocument(3, 1)), original_(document_) { SetBehaviour(""); }

    // Each sample is (3x + 5y + 7 plane) mod 256. For example, (3, 3, 1) holds 9 + 15 + 7 = 31,
    // and (12, 6, 0) holds 36 + 30 = 66. The values stay below 256 at both sample sizes.
    static HostDocument MakeDocument(int planes, int bytesPerSample)
    {
        HostDocument document(40, 20, planes, bytesPerSample);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                for (int plane = 0; plane < planes; ++plane)
                    document.SetSample(x, y, plane, uint16_t((x * 3 + y * 5 + plane * 7) % 256));
        return document;
    }

    // The behaviour goes to the probe through this process's environment, so it must be set before
    // the host runs.
    static void SetBehaviour(const char* behaviour) { SetEnvironmentVariableA("HOST_PROBE", behaviour); }

    // The probe's dialog shown, its controls dumped, and then cancelled: the run leaves the picture alone.
    static HostRunOptions DumpedAndCancelledDialog()
    {
        HostRunOptions options;
        options.showDialog = true;
        options.dumpDialog = true;
        options.cancelDialog = true;
        return options;
    }

    // A pixel counts as inverted only when every plane equals the document's maximum minus the
    // original sample.
    bool IsInverted(int x, int y) const
    {
        for (int plane = 0; plane < document_.Planes(); ++plane)
            if (document_.Sample(x, y, plane) != document_.MaximumSample() - original_.Sample(x, y, plane))
                return false;
        return true;
    }

    bool IsUnchanged(int x, int y) const
    {
        for (int plane = 0; plane < document_.Planes(); ++plane)
            if (document_.Sample(x, y, plane) != original_.Sample(x, y, plane))
                return false;
        return true;
    }

    // Walks the fixed 40 x 20 grid with the given member check and stops at the first pixel that
    // fails it.
    bool AllPixels(bool (HostProbeTest::*test)(int, int) const) const
    {
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                if (!(this->*test)(x, y))
                    return false;
        return true;
    }

protected:
    static PluginModule* plugin_;
    HostDocument document_;
    HostDocument original_;
};

PluginModule* HostProbeTest::plugin_ = nullptr;

// Returns the message of a HostError thrown by the action, or "no error" if none is thrown.
// Exceptions of other types pass through.
std::string HostErrorOf(void (*action)())
{
    try
    {
        action();
    }
    catch (const HostError& error)
    {
        return error.what();
    }
    return "no error";
}
}

TEST_F(HostProbeTest, FindsTheFilterThroughItsPropertyList)
{
    EXPECT_EQ("HostProbe", plugin_->Properties().name);
    EXPECT_EQ("PluginMain", plugin_->Properties().entryPoint);
    // The properties of the loaded module must match those read straight from the file.
    EXPECT_EQ(plugin_->Properties().Describe(), ReadPluginProperties(kProbe).Describe());
    EXPECT_EQ("cannot load missing.8bf (Windows error 126)", HostErrorOf([] { PluginModule missing("missing.8bf"); }));
    // The file exists and can be read, but it carries no property list, so reading it throws
    // instead of returning empty properties.
    EXPECT_EQ("HostTests.exe has no plug-in property list (resource PIPL 16000)",
              HostErrorOf([] { ReadPluginProperties("HostTests.exe"); }));
}

TEST_F(HostProbeTest, RunSendsTheSelectorsInOrderAndTakesTheOutput)
{
    FilterHost host(*plugin_, document_);
    ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions()));
    EXPECT_TRUE(AllPixels(&HostProbeTest::IsInverted));
    // The map must equal exactly these three entries, so no Continue or Parameters selector was
    // sent.
    const std::map<int16_t, int> expected = {{kPSSelectorPrepare, 1}, {kPSSelectorStart, 1}, {kPSSelectorFinish, 1}};
    EXPECT_EQ(expected, host.Counters().selectorCalls);
    // With 16-row bands, the 20 rows need two bands: rows 0..15 and 16..19.
    EXPECT_EQ(2, host.Exchange().Counters().advanceStateCalls) << "bands of 16 rows";
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 2}}), host.Progress());
    // Under the default behaviour the probe opens no window, so nothing is captured.
    EXPECT_TRUE(host.CapturedWindows().empty());
}

TEST_F(HostProbeTest, ContinueIsCalledWhileTheFilterAsksForData)
{
    SetBehaviour("continue");
    FilterHost host(*plugin_, document_);
    ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions()));
    EXPECT_TRUE(AllPixels(&HostProbeTest::IsInverted));
    // Continue is sent twice, and Finish still follows once.
    EXPECT_EQ(2, host.Counters().selectorCalls.at(kPSSelectorContinue));
    EXPECT_EQ(1, host.Counters().selectorCalls.at(kPSSelectorFinish));
}

TEST_F(HostProbeTest, TheResultStaysInsideTheFilterRectangleAndTheSelection)
{
    // The mask holds one byte a pixel, row-major at y * 40 + x. Row 5 is fully selected in columns
    // 10..29 and row 6 half selected; every other pixel is unselected.
    std::vector<uint8_t> selection(40 * 20, 0);
    for (int x = 10; x < 30; ++x)
    {
        selection[5 * 40 + x] = 255;
        selection[6 * 40 + x] = 128;
    }
    document_.SetSelection(selection);
    // The copy is taken again so that original_ carries the same selection as document_.
    original_ = document_;
    FilterHost host(*plugin_, document_);
    ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions()));
    // The rectangle fields are top, left, bottom and right, with bottom and right exclusive, so
    // this means rows 5..6 and columns 10..29.
    EXPECT_EQ(PSRect({5, 10, 7, 30}), host.Exchange().Requests()[0].inRect) << "the selection's bounds";
    EXPECT_TRUE(IsInverted(10, 5));
    EXPECT_TRUE(IsInverted(29, 5));
    // Column 9 lies just left of the selection, and row 7 just below it.
    EXPECT_TRUE(IsUnchanged(9, 5));
    EXPECT_TRUE(IsUnchanged(12, 7));
    // Half selected: halfway between original and inverted, to the nearest value.
    const int original = original_.Sample(12, 6, 0);
    // For original 66: (66 * 127 + 189 * 128 + 127) / 255 = 32701 / 255 = 128. The inverted value
    // weighs 128 / 255, the original 127 / 255, and the added 127 rounds to the nearest value.
    EXPECT_EQ((original * 127 + (255 - original) * 128 + 127) / 255, document_.Sample(12, 6, 0));
}

TEST_F(HostProbeTest, AnAbortLeavesTheDocumentUnchanged)
{
    FilterHost host(*plugin_, document_);
    HostRunOptions options;
    // The first abort check already answers abort. The run then ends as a reported failure without
    // Finish, and no output reaches the document.
    options.abortAfter = 1;
    EXPECT_EQ(kPSReportedFailure, host.Run(options));
    EXPECT_TRUE(AllPixels(&HostProbeTest::IsUnchanged));
    EXPECT_EQ(1, host.Counters().abortChecks);
    EXPECT_EQ(0, host.Counters().selectorCalls.count(kPSSelectorFinish));
}

TEST_F(HostProbeTest, TheDialogIsDrivenLikeAUser)
{
    FilterHost host(*plugin_, document_);
    HostRunOptions options;
    options.showDialog = true;
    // Only the last trackbar position shows in the result.
    options.actions = {DialogAction::SetTrackbar(11, 300), DialogAction::SetTrackbar(11, 500)};
    ASSERT_EQ(kPSNoErr, host.Run(options));
    EXPECT_EQ(127, document_.Sample(3, 3, 1)) << "500 / 1000 of 255";
    EXPECT_TRUE(host.CapturedWindows().empty()) << "the driven dialog is not reported";
    EXPECT_TRUE(host.Driver()->ScriptErrors().empty());

    options.actions = {DialogAction::SetTrackbar(12, 300)};
    ASSERT_EQ(kPSNoErr, host.Run(options));
    // A script step that cannot be carried out is recorded as a script error while the run itself
    // still succeeds.
    EXPECT_EQ(std::vector<std::string>({"the dialog \"Probe\" has no control 12"}), host.Driver()->ScriptErrors());

    // The same actions followed by a cancel give the user's cancel. The sample keeps the value
    // left by the previous run.
    options.cancelDialog = true;
    const HostDocument before = document_;
    EXPECT_EQ(kPSUserCanceledErr, host.Run(options));
    EXPECT_EQ(before.Sample(3, 3, 1), document_.Sample(3, 3, 1));
}

TEST_F(HostProbeTest, DialogActionsArriveAsAPersonsInput)
{
    SetBehaviour("log");
    FilterHost host(*plugin_, document_);
    HostRunOptions options = DumpedAndCancelledDialog();
    // Up-down 21 runs 0..10, up-down 22 over the default range that counts down (100..0).
    options.actions = {DialogAction::Nudge(21, 2),        DialogAction::Nudge(22, -1),
                       DialogAction::Choose(20, "Alpha"), DialogAction::Choose(20, "Gamma"),
                       DialogAction::Click(23),           DialogAction::Drag(5, 6, -7, 8),
                       DialogAction::SetTrackbar(11, 250)};
    EXPECT_EQ(kPSUserCanceledErr, host.Run(options));
    ASSERT_EQ(1u, host.CapturedWindows().size());
    EXPECT_EQ("Probe received", host.CapturedWindows()[0].caption);
    EXPECT_EQ("delta 21 1|delta 21 1|delta 22 1|choose Alpha|down 5,6|move -7,8|up -7,8|scroll 4 250",
              host.CapturedWindows()[0].text);
    EXPECT_EQ((std::vector<std::string>{"the dialog \"Probe\" has no entry \"Gamma\" in control 20",
                                        "the dialog \"Probe\" has control 23 disabled"}),
              host.Driver()->ScriptErrors());

    // Each control of the dumped dialog is described by id after the run. Looking up an absent id
    // gives an empty line, so a failure shows the text instead of crashing.
    std::map<int, std::string> lines;
    for (const ControlState& control : host.Driver()->FilterDialogControls())
        lines[control.id] = DescribeControl(control);
    // Only prefixes and fragments are compared, since the rectangles depend on the dialog's
    // layout.
    const auto starts = [&lines](int id, const std::string& start) {
        return lines[id].compare(0, start.size(), start) == 0;
    };
    EXPECT_TRUE(starts(11, "control 11 msctls_trackbar32 visible enabled rect=")) << lines[11];
    EXPECT_NE(std::string::npos, lines[11].find(" position=250 text=\"\"")) << lines[11];
    EXPECT_TRUE(starts(20, "control 20 ComboBox visible enabled rect=")) << lines[20];
    // The combo box's text is "Alpha" although "Alphabet" comes first in its entries, so Choose
    // matched the whole entry.
    EXPECT_NE(std::string::npos, lines[20].find(" text=\"Alpha\" entries=\"Alphabet\"|\"Alpha\"|\"Beta\""))
        << lines[20];
    EXPECT_TRUE(starts(23, "control 23 Button visible disabled")) << lines[23];
    EXPECT_TRUE(starts(24, "control 24 Static hidden enabled")) << lines[24];
    EXPECT_NE(std::string::npos, lines[100].find("text=\"HostProbe - version 1\"")) << lines[100];
}

TEST_F(HostProbeTest, KeysAndTheMouseMoveTheTrackbarItself)
{
    // The trackbar's own notifications: TB_PAGEDOWN (3) and TB_TOP (6) on a key's press, TB_ENDTRACK
    // (8) on its release; a drag of its thumb TB_THUMBTRACK (5) and TB_THUMBPOSITION (4), the end
    // and the release of the mouse capture. Its page is the default fifth of its range.
    SetBehaviour("log");
    FilterHost host(*plugin_, document_);
    HostRunOptions options = DumpedAndCancelledDialog();
    // This first run only dumps the dialog to find the trackbar's rectangle.
    ASSERT_EQ(kPSUserCanceledErr, host.Run(options));
    // The state is zero-initialised so the arithmetic below stays defined even if control 11 is
    // absent.
    ControlState trackbar{};
    for (const ControlState& control : host.Driver()->FilterDialogControls())
        if (control.id == 11)
            trackbar = control;
    // At position 0 the thumb lies at the channel's left end, a few pixels in.
    const int thumbX = trackbar.left + 13;
    const int thumbY = (trackbar.top + trackbar.bottom) / 2;
    // Dragging the thumb to the channel's middle should land near 500 of the 0..1000 range, so
    // 400..600 allows for the thumb's width and pixel rounding.
    const int middleX = (trackbar.left + trackbar.right) / 2;

    options.actions = {DialogAction::PressKey(11, VK_NEXT, 2), DialogAction::PressKey(11, VK_HOME, 1),
                       DialogAction::Drag(thumbX, thumbY, middleX, thumbY)};
    ASSERT_EQ(kPSUserCanceledErr, host.Run(options));
    EXPECT_TRUE(host.Driver()->ScriptErrors().empty());
    int dragged = 0;
    for (const ControlState& control : host.Driver()->FilterDialogControls())
        if (control.id == 11)
            dragged = control.position;
    EXPECT_GT(dragged, 400);
    EXPECT_LT(dragged, 600);
    const std::string position = std::to_string(dragged);
    // Index 0 holds the first run's capture and index 1 this run's.
    ASSERT_EQ(2u, host.CapturedWindows().size());
    // Two page-down presses move by a fifth of the range, to 200 and then 400. Home goes to 0, and
    // each key release adds an end notification. The drag reports its track and final positions,
    // then two end notifications and the release of the capture.
    EXPECT_EQ("scroll 3 200|scroll 8 200|scroll 3 400|scroll 8 400|scroll 6 0|scroll 8 0|scroll 5 " + position +
                  "|scroll 4 " + position + "|scroll 8 " + position + "|scroll 8 " + position + "|released 11",
              host.CapturedWindows()[1].text);
}

TEST_F(HostProbeTest, MessageBoxesAreCapturedAndClosed)
{
    SetBehaviour("message");
    FilterHost host(*plugin_, document_);
    ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions()));
    // The message box is captured and closed without help, so the run completes normally.
    ASSERT_EQ(1u, host.CapturedWindows().size());
    EXPECT_TRUE(host.CapturedWindows()[0].messageBox);
    EXPECT_EQ("Probe", host.CapturedWindows()[0].caption);
    EXPECT_EQ("Probe says\nhello", host.CapturedWindows()[0].text);

    // A dialog the options do not drive is reported and closed with its default button (OK).
    SetBehaviour("");
    // BeginRun with the run's options precedes the direct Call of Parameters, as in every such
    // call here.
    host.BeginRun(HostRunOptions());
    ASSERT_EQ(kPSNoErr, host.Call(kPSSelectorParameters));
    ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions()));
    // The capture from the first run stays at index 0, and the undriven dialog is added at index
    // 1.
    ASSERT_EQ(2u, host.CapturedWindows().size());
    EXPECT_FALSE(host.CapturedWindows()[1].messageBox);
    EXPECT_EQ("Probe", host.CapturedWindows()[1].caption);
}

TEST_F(HostProbeTest, AboutGetsTheBasicSuiteAndTheUrlIsReported)
{
    FilterHost host(*plugin_, document_);
    ASSERT_EQ(kPSNoErr, host.About());
    // The probe's link is recorded in BrowsedUrls rather than opened.
    EXPECT_EQ(std::vector<std::string>({"http://probe.invalid/"}), host.BrowsedUrls());
    // The basic suite is acquired and released once each, so the two counts balance.
    EXPECT_EQ(1, host.Counters().suiteAcquisitions);
    EXPECT_EQ(1, host.Counters().suiteReleases);
    ASSERT_EQ(1u, host.CapturedWindows().size());
    EXPECT_EQ("About the probe", host.CapturedWindows()[0].text);
}

TEST_F(HostProbeTest, TheExifPropertyGivesTheDocumentsBlock)
{
    SetBehaviour("exif");
    const int liveHandles = HostHandles::LiveHandleCount();
    const struct
    {
        std::vector<uint8_t> exif;
        PSOSErr error;
        const char* answer;
    } cases[] = {
        {{42, 2, 3}, 0, "exif 3 bytes, first 42"},
        {{}, 0, "exif none"},
        {{42}, -1, "exif error -1"},
    };
    for (const auto& c : cases)
    {
        document_.SetEXIF(c.exif);
        FilterHost host(*plugin_, document_);
        host.SetPropertyError(c.error);
        ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions()));
        ASSERT_EQ(1u, host.CapturedWindows().size());
        EXPECT_EQ(c.answer, host.CapturedWindows()[0].text);
    }
    // Checked after all three hosts are gone, the count shows that no handle given out for the
    // property stays alive.
    EXPECT_EQ(liveHandles, HostHandles::LiveHandleCount());
}

TEST_F(HostProbeTest, SixteenBitDocumentsUseTheHostRange)
{
    // A 16-bit single-plane document; its other samples keep the pattern's values below 256.
    document_ = MakeDocument(1, 2);
    document_.SetSample(0, 0, 0, 32768);
    // The copy is taken again so it holds the 32768 sample.
    original_ = document_;
    FilterHost host(*plugin_, document_);
    ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions()));
    // 32768 inverts to 0, so the 16-bit maximum here is 32768.
    EXPECT_EQ(0, document_.Sample(0, 0, 0));
    EXPECT_TRUE(AllPixels(&HostProbeTest::IsInverted));
}

TEST_F(HostProbeTest, CaptionScriptsPressButtonsInOrderAndRecordTheControls)
{
    FilterHost host(*plugin_, document_);
    HostRunOptions options;
    // Info opens a message box from inside the dialog; OK waits until that box is closed.
    options.captionScripts = {{"Probe", {3, IDOK}}};
    host.BeginRun(options);
    ASSERT_EQ(kPSNoErr, host.Call(kPSSelectorParameters));
    ASSERT_EQ(kPSNoErr, host.Run(options));
    EXPECT_TRUE(AllPixels(&HostProbeTest::IsInverted));
    // Two captures: the dialog itself, with every control's text, and the message box that Info
    // opened.
    const std::vector<CapturedWindow> captured = host.CapturedWindows();
    ASSERT_EQ(2u, captured.size());
    EXPECT_FALSE(captured[0].messageBox);
    EXPECT_EQ("Probe", captured[0].caption);
    const std::map<int, std::string> controls = {{IDOK, "OK"},     {IDCANCEL, "Cancel"},
                                                 {3, "Info"},      {11, ""},
                                                 {20, "Alphabet"}, {21, ""},
                                                 {22, ""},         {23, "Off"},
                                                 {24, "unseen"},   {100, "HostProbe - version 1"}};
    EXPECT_EQ(controls, captured[0].controlTexts);
    EXPECT_TRUE(captured[1].messageBox);
    EXPECT_EQ("Probe info", captured[1].text);

    // Cancel pressed by a script ends the run as the user's cancel.
    options.captionScripts = {{"Probe", {IDCANCEL}}};
    host.BeginRun(options);
    ASSERT_EQ(kPSNoErr, host.Call(kPSSelectorParameters));
    EXPECT_EQ(kPSUserCanceledErr, host.Run(options));
}

TEST_F(HostProbeTest, AGivenFilterRectangleMustLieInTheImage)
{
    FilterHost host(*plugin_, document_);
    HostRunOptions options;
    options.hasFilterRect = true;
    // The rectangle is top, left, bottom and right with exclusive ends.
    options.filterRect = PSRect{2, 3, 4, 40}; // rows 2..3, columns 3..39
    ASSERT_EQ(kPSNoErr, host.Run(options));
    EXPECT_TRUE(IsInverted(3, 2));
    EXPECT_TRUE(IsInverted(39, 3));
    EXPECT_TRUE(IsUnchanged(2, 2));
    EXPECT_TRUE(IsUnchanged(3, 4));

    // Bottom 21 passes the 20 rows, a left edge of -1 lies outside the image, and bottom 4 lies
    // above top 5. Each is thrown as a HostError rather than returned as a code.
    for (const PSRect& bad : {PSRect{0, 0, 21, 40}, PSRect{0, -1, 5, 5}, PSRect{5, 5, 4, 6}})
    {
        options.filterRect = bad;
        try
        {
            host.Run(options);
            ADD_FAILURE();
        }
        catch (const HostError& error)
        {
            EXPECT_EQ(std::string("the filter rectangle must lie inside the image"), error.what());
        }
    }
}

namespace
{
// Folds both outcomes into one string, "result N" or the HostError message, so a test can compare
// either. strict defaults to true.
std::string StrictRunError(PluginModule& plugin, HostDocument& document, bool strict = true)
{
    FilterHost host(plugin, document);
    HostRunOptions options;
    options.strict = strict;
    try
    {
        const PSOSErr result = host.Run(options);
        return "result " + std::to_string(result);
    }
    catch (const HostError& error)
    {
        return error.what();
    }
}
}

// The mistakes that a lenient host hides fail under the strict one, with a message that names them.
TEST_F(HostProbeTest, AStrictHostCatchesAFilterThatLeavesASampleUnwritten)
{
    // A 16-bit, three-plane document for this test, with original_ re-taken to match it.
    document_ = MakeDocument(3, 2);
    original_ = document_;
    SetBehaviour("skip-sample");
    EXPECT_EQ("the filter left 1 output samples of the filter rectangle unwritten, the first at column 1, row 1, "
              "plane 0 (this host does not copy the source into the output first)",
              StrictRunError(*plugin_, document_));
    EXPECT_TRUE(AllPixels(&HostProbeTest::IsUnchanged)) << "nothing of a failed run reaches the document";

    // Inside the selection only: the same sample outside it is no fault.
    std::vector<uint8_t> selection(40 * 20, 255);
    selection[1 * 40 + 1] = 0;
    document_.SetSelection(selection);
    EXPECT_EQ("result 0", StrictRunError(*plugin_, document_));
}

TEST_F(HostProbeTest, AStrictHostCatchesAFilterThatNeverAsksForPartOfTheOutput)
{
    // Every byte is a value an 8-bit filter may write, but a sample that was in no output buffer
    // was not written.
    SetBehaviour("skip-band");
    // The missed band covers rows 16..19: 40 columns * 4 rows * 3 planes = 480 samples, the first
    // at the band's top-left.
    EXPECT_EQ("the filter left 480 output samples of the filter rectangle unwritten, the first at column 0, row 16, "
              "plane 0 (this host does not copy the source into the output first)",
              StrictRunError(*plugin_, document_));
    EXPECT_TRUE(AllPixels(&HostProbeTest::IsUnchanged));
}

TEST_F(HostProbeTest, AStrictHostCatchesAFilterThatAssumesDenseRows)
{
    SetBehaviour("dense-rows");
    const std::string error = StrictRunError(*plugin_, document_);
    EXPECT_EQ(0u, error.find("the filter wrote ")) << error;
    // The strict buffer gives 4 bytes a pixel for 3 planes, and 40 * 4 bytes plus 4 of padding
    // make 164 a row. Byte 3 of row 0 is the unused fourth byte of pixel 0, which a filter
    // assuming dense 3-byte pixels writes.
    EXPECT_NE(std::string::npos,
              error.find("bytes between the output samples, the first at byte 3 of row 0 of the output buffer "
                         "(164 bytes a row, 4 a pixel, 40 pixels of 3 bytes): rows lie outRowBytes apart and "
                         "pixels outColumnBytes apart"))
        << error;
    EXPECT_TRUE(AllPixels(&HostProbeTest::IsUnchanged));

    // A lenient host serves dense buffers, where the mistake cannot show.
    EXPECT_EQ("result 0", StrictRunError(*plugin_, document_, false));
    EXPECT_TRUE(AllPixels(&HostProbeTest::IsInverted));
}
