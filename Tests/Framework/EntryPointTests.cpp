// The test filter's surface as the host sees it: exports, property list, the selector
// dispatch with the filter-record lock, failure reports, the dialog branch of Start and
// the load log.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include <windows.h>

#include "HostCodes.h"
#include "LocatedFailure.h"
#include "PluginPropertyList.h"
#include "RecordedUrl.h"
#include "ReportMemoryLine.h"
#include "TestFilterFixture.h"
#include "XSystemDescription.h"

namespace
{
// The core of the refusal text; the tests wrap it with FailureSentence before comparing it with
// the captured message box.
const char* const kUnsupportedImage =
    "the filter requires either 3 channels representing an RGB image or 1 channel representing a greyscale image";
// Compared exactly as written, spelling included, because window equality checks the caption
// character for character.
const char* const kBugReportCaption = "A problem has occured";

// An expected capture of one message box: empty caption, the given text and no control texts,
// which equality ignores anyway.
std::vector<CapturedWindow> MessageBox(const std::string& text)
{
    return {CapturedWindow{true, "", text, {}}};
}

// An expected capture of one dialog known only by its caption; its text is left empty.
std::vector<CapturedWindow> Dialog(const std::string& caption)
{
    return {CapturedWindow{false, caption, "", {}}};
}
}

// Control texts are left out of equality, so expectations built with MessageBox and Dialog match
// whatever the captured controls hold; tests that need those texts read controlTexts directly.
bool operator==(const CapturedWindow& left, const CapturedWindow& right)
{
    return left.messageBox == right.messageBox && left.caption == right.caption && left.text == right.text;
}

// Lets gtest print the window's kind, caption and text when a comparison fails.
std::ostream& operator<<(std::ostream& out, const CapturedWindow& window)
{
    return out << (window.messageBox ? "message box [" : "dialog [") << window.caption << "]: " << window.text;
}

// Loads the plugin as a plain module and looks its exports up by name; the dialog procedures must
// resolve under their stdcall-decorated names, with a leading underscore and @16 for four 32-bit
// arguments.
TEST_F(TestFilterFixture, ExportsTheEntryPointAndTheDecoratedDialogProcedures)
{
    const HMODULE module = LoadLibraryA(PluginPath().c_str());
    ASSERT_NE(nullptr, module);
    for (const char* name : {"PluginMain", "_StaticXPSPluginDialogEventHandler@16", "_StaticGlobalAboutEventHandler@16",
                             "_XStaticBugReportDialogHandler@16"})
        EXPECT_NE(nullptr, reinterpret_cast<void*>(GetProcAddress(module, name))) << name;
    // The undecorated name must not resolve, so the handler is exported only in its decorated
    // form.
    EXPECT_EQ(nullptr, reinterpret_cast<void*>(GetProcAddress(module, "StaticGlobalAboutEventHandler")));
    // Balances the LoadLibraryA above; when the assertion fails the test returns earlier, but then
    // there is no module to free.
    FreeLibrary(module);
}

TEST_F(TestFilterFixture, PropertyListAsGenerated)
{
    const PluginProperties& properties = plugin.Properties();
    EXPECT_EQ(kPIPLKindFilter, properties.kind);
    EXPECT_EQ("Inverter Test", properties.name);
    EXPECT_EQ("Pellucin Filters", properties.category);
    EXPECT_EQ(kPIPLFilterVersion4, properties.version);
    EXPECT_EQ("PluginMain", properties.entryPoint);
    // Compared byte for byte: the first byte is 0x50 and the other three are zero.
    EXPECT_EQ((std::vector<uint8_t>{0x50, 0, 0, 0}), properties.modeFlags);
    EXPECT_EQ("in (PSHOP_ImageMode, GrayScaleMode, RGBMode,Gray16Mode, RGB48Mode)", properties.enablingExpression);
    // The expected cases are kPIPLFilterCaseCount copies of 1, 1, 1, 0 laid end to end; with a
    // count of 2 they would read 1,1,1,0,1,1,1,0.
    std::vector<uint8_t> cases;
    for (int index = 0; index < kPIPLFilterCaseCount; ++index)
        cases.insert(cases.end(), {1, 1, 1, 0});
    EXPECT_EQ(cases, properties.filterCases);
    // The keys must also come in this order, not merely as a set.
    const std::vector<uint32_t> keys = {kPIPLKeyKind,       kPIPLKeyName,  kPIPLKeyCategory, kPIPLKeyVersion,
                                        kPIPLKeyEntryPoint, kPIPLKeyModes, kPIPLKeyEnabling, kPIPLKeyFilterCases};
    EXPECT_EQ(keys, properties.keys);
}

// Each selector answers as the dispatcher says, and the lock is free afterwards: a
// following Prepare is served normally. Only Start asks the host for pixels.
TEST_F(TestFilterFixture, SelectorsAnswerAndReleaseTheLock)
{
    // One selector, the result it must give, the windows it must open and whether it must call
    // advanceState.
    struct Case
    {
        int16_t selector;
        PSOSErr expected;
        std::vector<CapturedWindow> windows;
        bool asksForPixels;
    };
    // Start before Parameters: once Parameters has come, every Start of the process shows
    // the dialog.
    const Case cases[] = {{kPSSelectorAbout, kPSNoErr, Dialog("About Pellucine product"), false},
                          {kPSSelectorStart, kPSNoErr, {}, true},
                          {kPSSelectorParameters, kPSNoErr, {}, false},
                          {kPSSelectorPrepare, kPSNoErr, {}, false},
                          {kPSSelectorContinue, kPSNoErr, {}, false},
                          {kPSSelectorFinish, kPSNoErr, {}, false},
                          {6, kPSFilterBadParameters, {}, false},
                          {-1, kPSFilterBadParameters, {}, false}};
    // Each case gets a fresh host over the same document, so windows and counters never carry over
    // from one case to the next.
    for (const Case& c : cases)
    {
        FilterHost host(plugin, document);
        host.BeginRun(HostRunOptions());
        EXPECT_EQ(c.expected, host.Call(c.selector)) << "selector " << c.selector;
        // If the selector had left the record lock held, this Prepare would not be served
        // normally.
        EXPECT_EQ(kPSNoErr, host.Call(kPSSelectorPrepare)) << "after selector " << c.selector;
        EXPECT_EQ(c.windows, host.CapturedWindows()) << "selector " << c.selector;
        // Any advanceState call counts as asking the host for pixels.
        EXPECT_EQ(c.asksForPixels, host.Exchange().Counters().advanceStateCalls > 0) << "selector " << c.selector;
    }
}

// MakeDocument holds x + 10y + 50·plane at each sample, so pixel (3, 2) holds 23 + 50·plane; with
// a maximum of 255, plane 1 must become 255 − 73 = 182.
TEST_F(TestFilterFixture, StartInvertsTheFilterRectangle)
{
    for (int planes : {1, 3})
        for (int bytes : {1, 2})
        {
            HostDocument image = MakeDocument(planes, bytes);
            FilterHost host(plugin, image);
            ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions())) << planes << " planes of " << bytes << " bytes";
            for (int plane = 0; plane < planes; ++plane)
                EXPECT_EQ(image.MaximumSample() - (3 + 20 + 50 * plane), image.Sample(3, 2, plane));
            EXPECT_TRUE(host.CapturedWindows().empty());
        }
}

TEST_F(TestFilterFixture, StartInvertsOnlyTheFilterRectangle)
{
    FilterHost host(plugin, document);
    HostRunOptions options;
    options.hasFilterRect = true;
    // Right and bottom are exclusive: only x 2..3 and y 1..2 are inverted.
    options.filterRect = PSRect{1, 2, 3, 4}; // top, left, bottom, right
    ASSERT_EQ(kPSNoErr, host.Run(options));
    for (int y = 0; y < document.Height(); ++y)
        for (int x = 0; x < document.Width(); ++x)
        {
            // For example, (2, 1) is inside and becomes 255 − 12 = 243, while (4, 1) is outside
            // and keeps 14.
            const bool inside = x >= 2 && x < 4 && y >= 1 && y < 3;
            EXPECT_EQ(inside ? 255 - (x + 10 * y) : x + 10 * y, document.Sample(x, y, 0)) << x << "," << y;
        }
}

TEST_F(TestFilterFixture, RecordRefusedBeforeDispatchLeavesTheLockFree)
{
    FilterHost host(plugin, document);
    host.BeginRun(HostRunOptions());
    intptr_t data = 0;
    int16_t result = 0;
    // Calls the entry directly with a null record, so the filter must refuse before dispatching.
    plugin.CallEntry(kPSSelectorStart, nullptr, &data, &result);
    EXPECT_EQ(kPSReportedFailure, result);
    // The refusal is reported as a bug report, not as a message box.
    EXPECT_EQ(Dialog(kBugReportCaption), host.CapturedWindows());
    // The host's record is then served normally, so the refused call did not leave the lock taken.
    EXPECT_EQ(kPSNoErr, host.Call(kPSSelectorPrepare));
}

TEST_F(TestFilterFixture, UnsupportedImageModesAreRefusedWithTheMessage)
{
    // Each of these modes must be refused; the image is made as 8-bit RGB, so only the mode the
    // host announces differs.
    for (int16_t mode : {2, 4, 9, 12, 13})
    {
        HostDocument image = MakeDocument(3, 1);
        FilterHost host(plugin, image);
        HostRunOptions options;
        options.imageMode = mode;
        EXPECT_EQ(kPSReportedFailure, host.Run(options)) << "mode " << mode;
        EXPECT_EQ(MessageBox(FailureSentence(kUnsupportedImage)), host.CapturedWindows()) << "mode " << mode;
        // The sample still holds its original 3 + 20, so no pixel was touched.
        EXPECT_EQ(3 + 20, image.Sample(3, 2, 0)) << "mode " << mode;
        // The option is never written when the algorithm's initialisation does not run.
        EXPECT_EQ("", GetOption("IntelInitCalls")) << "the algorithm was not run for mode " << mode;
    }
}

TEST_F(TestFilterFixture, FailuresDuringStartAreReportedAsTheirKindAsks)
{
    struct Case
    {
        const char* failure;
        std::vector<CapturedWindow> windows;
    };
    // Aborts stay quiet, an assertion opens the bug report, and every other kind becomes a message
    // box; an empty description still produces one.
    const Case cases[] = {
        {"abort", {}},
        {"held-abort", {}},
        {"assertion", Dialog(kBugReportCaption)},
        {"out-of-memory", MessageBox(FailureSentence("Photoshop could not allocate enough memory. Try selecting a "
                                                     "smaller part of the image for processing"))},
        {"foreign", MessageBox(FailureSentence("an internal error occurred"))},
        {"empty-description", MessageBox(FailureSentence(""))}};
    for (const Case& c : cases)
    {
        // Each iteration overwrites the option, so each case sees only its own failure.
        SetOption("StartFailure", c.failure);
        FilterHost host(plugin, document);
        EXPECT_EQ(kPSReportedFailure, host.Run(HostRunOptions())) << c.failure;
        EXPECT_EQ(c.windows, host.CapturedWindows()) << c.failure;
        // A later call of the same process is served: nothing was left locked.
        host.BeginRun(HostRunOptions());
        EXPECT_EQ(kPSNoErr, host.Call(kPSSelectorPrepare)) << c.failure;
    }
}

TEST_F(TestFilterFixture, OkInTheDialogSavesTheParametersBeforeProcessing)
{
    FilterHost host(plugin, document);
    HostRunOptions options;
    options.showDialog = true;
    ASSERT_EQ(kPSNoErr, host.Run(options));
    // Saving happens on OK, and inversion stays on, so the sample becomes 255 − 23.
    EXPECT_TRUE(HasSavedParameters());
    EXPECT_TRUE(SavedInvert());
    EXPECT_EQ(255 - 23, document.Sample(3, 2, 0));
}

TEST_F(TestFilterFixture, ParametersAreSavedBeforeAnyPixelIsProcessed)
{
    // The abort strikes inside Start, after the dialog has closed with OK.
    SetOption("StartFailure", "abort");
    FilterHost host(plugin, document);
    HostRunOptions options;
    options.showDialog = true;
    EXPECT_EQ(kPSReportedFailure, host.Run(options));
    // The parameters are already saved although the run failed and the sample still holds 23.
    EXPECT_TRUE(HasSavedParameters());
    EXPECT_EQ(23, document.Sample(3, 2, 0));
}

TEST_F(TestFilterFixture, StartWithoutDialogRunsOnTheSavedParameters)
{
    // Primes the saved parameters with inversion off before any run.
    SaveInvert(false);
    FilterHost host(plugin, document);
    ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions()));
    EXPECT_EQ(23, document.Sample(3, 2, 0)) << "saved: do not invert";
    EXPECT_FALSE(SavedInvert()) << "a run without the dialog writes nothing";
}

TEST_F(TestFilterFixture, OnceParametersCameEveryStartShowsTheDialog)
{
    FilterHost host(plugin, document);
    // The first run has no dialog, opens no window and writes no parameters.
    ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions()));
    EXPECT_TRUE(host.CapturedWindows().empty());
    EXPECT_FALSE(HasSavedParameters());

    HostRunOptions withDialog;
    withDialog.showDialog = true;
    ASSERT_EQ(kPSNoErr, host.Run(withDialog));
    ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions()));
    // The final run asked for no dialog, yet the filter's own dialog is the window expected.
    EXPECT_EQ(Dialog("Inverter Test"), host.CapturedWindows());
}

TEST_F(TestFilterFixture, CancelInTheDialogAnswersCancelAndSavesNothing)
{
    FilterHost host(plugin, document);
    HostRunOptions options;
    options.showDialog = true;
    options.cancelDialog = true;
    // Cancel is answered as kPSUserCanceledErr, not as a reported failure.
    EXPECT_EQ(kPSUserCanceledErr, host.Run(options));
    EXPECT_FALSE(HasSavedParameters());
    EXPECT_EQ(23, document.Sample(3, 2, 0));
    const FilterRecord& record = host.Record();
    // A right edge of 0 on every rectangle shows that the run never set a rectangle to request
    // pixels after the cancel.
    EXPECT_EQ(0, record.filterRect.right);
    EXPECT_EQ(0, record.inRect.right);
    EXPECT_EQ(0, record.outRect.right);
    EXPECT_EQ(0, record.maskRect.right);
}

TEST_F(TestFilterFixture, FailuresInsideTheDialogSurfaceAfterIt)
{
    struct Case
    {
        const char* failure;
        std::vector<CapturedWindow> windows;
    };
    // The cancel arrives wrapped in the dialog's exception holder and stays quiet.
    const Case cases[] = {{"abort", {}}, {"assertion", Dialog(kBugReportCaption)}};
    for (const Case& c : cases)
    {
        SetOption("DialogFailure", c.failure);
        FilterHost host(plugin, document);
        HostRunOptions options;
        options.showDialog = true;
        EXPECT_EQ(kPSReportedFailure, host.Run(options)) << c.failure;
        EXPECT_EQ(c.windows, host.CapturedWindows()) << c.failure;
        // A failure inside the dialog saves nothing, even though the dialog was opened.
        EXPECT_FALSE(HasSavedParameters()) << c.failure;
    }
}

TEST_F(TestFilterFixture, IntelDispatchIsChosenOncePerProcess)
{
    // Three runs on three hosts, all within one process.
    for (int run = 0; run < 3; ++run)
    {
        FilterHost host(plugin, document);
        ASSERT_EQ(kPSNoErr, host.Run(HostRunOptions()));
    }
    // The counter is 1, not 3, so the choice made at the first Start is kept for the process.
    EXPECT_EQ("1", GetOption("IntelInitCalls"));
}

TEST_F(TestFilterFixture, AboutShowsTheTextsAndOpensTheMakersSiteThroughTheHost)
{
    FilterHost host(plugin, document);
    HostRunOptions options;
    // For the About caption, the script acts on control 4 and then answers IDOK.
    options.captionScripts = {{"About Pellucine product", {4, IDOK}}};
    ASSERT_EQ(kPSNoErr, host.About(options));
    const std::vector<CapturedWindow> windows = host.CapturedWindows();
    ASSERT_EQ(1u, windows.size());
    const CapturedWindow& box = windows[0];
    EXPECT_EQ("About Pellucine product", box.caption);
    EXPECT_EQ("Thanks for using a Pellucine product!\n\nVisit us at http://www.pellucine.com/, for information, help "
              "and frequently asked questions.\n\nInverter Test inverts images for the framework's tests.",
              box.controlTexts.at(3));
    EXPECT_EQ("Inverter Test - version 0.9.1", box.controlTexts.at(6));
    // The link is opened through the host, which records the address instead of launching a
    // browser.
    EXPECT_EQ(std::vector<std::string>{"http://www.pellucine.com/"}, host.BrowsedUrls());
    // Every suite that was acquired was also released.
    EXPECT_EQ(host.Counters().suiteAcquisitions, host.Counters().suiteReleases);
}

TEST_F(TestFilterFixture, AboutBoxIsMadeOnceAndKept)
{
    // The suffix is on for the first About only.
    SetOption("VersionSuffix", "yes");
    FilterHost host(plugin, document);
    ASSERT_EQ(kPSNoErr, host.About());
    SetOption("VersionSuffix", "");
    ASSERT_EQ(kPSNoErr, host.About());
    ASSERT_EQ(2u, host.CapturedWindows().size());
    // Both boxes show the suffix, so the text is built at the first About and reused afterwards.
    EXPECT_EQ("Inverter Test - version 0.9.1b", host.CapturedWindows()[0].controlTexts.at(6));
    EXPECT_EQ("Inverter Test - version 0.9.1b", host.CapturedWindows()[1].controlTexts.at(6));
}

// The report is built when the dialog opens and again when it is sent: both times the same but for the
// used-memory figure, which is read live each time.
TEST_F(TestFilterFixture, AssertionDuringStartIsReportedAndSentThroughTheBrowser)
{
    // Catches the arguments of the browser launch that sends the report.
    RegisteredUrlRecorder browser;
    SetOption("StartFailure", "assertion");
    FilterHost host(plugin, document);
    HostRunOptions options;
    // The script answers IDOK, so the report is sent.
    options.captionScripts = {{kBugReportCaption, {IDOK}}};
    EXPECT_EQ(kPSReportedFailure, host.Run(options));
    ASSERT_EQ(1u, host.CapturedWindows().size());
    // The used-memory figure is masked because it changes between the two readings.
    const std::string report = WithUsedMemoryHidden(host.CapturedWindows()[0].controlTexts.at(3));
    // Describes the 5 × 4 fixture document as 8-bit RGB with three planes, no selection and a
    // filter rectangle of the whole image.
    const std::string summary = "Image size:w:5, h:4. Image mode:8-bit RGB. Colour planes: 3. No lasso. Filter:0,0:5,4";
    // The stand-in host's signature is none that the report knows by name.
    const std::string system =
        OperatingSystemDescription() + " - Unknown host app\r\n" + WithUsedMemoryHidden(RAMDescription());
    EXPECT_TRUE(IsLocatedText(report, "Error message:\r\n\r\nAn assertion failed.", "TestFilterAlgorithm.cpp",
                              "\r\n\r\nImage format information (no content):\r\n\r\n" + summary +
                                  "\r\n\r\nOperating system and RAM:\r\n\r\n" + system + "\r\n"));

    const std::string url = browser.RecordedArguments();
    EXPECT_EQ("Inverter Test", QueryValue(url, "prod"));
    EXPECT_EQ("0.9.1", QueryValue(url, "ver"));
    EXPECT_TRUE(IsLocatedText(QueryValue(url, "msg"), "An assertion failed.", "TestFilterAlgorithm.cpp"));
    // The report must begin with exactly the message that the address carries; find returns 0 only
    // if it starts there.
    EXPECT_EQ(0u, report.find("Error message:\r\n\r\n" + QueryValue(url, "msg") + "\r\n")) << url;
    // The summary and the system line sent in the address are the same as those in the dialog's
    // text.
    EXPECT_EQ(summary, QueryValue(url, "info"));
    EXPECT_EQ(system, WithUsedMemoryHidden(QueryValue(url, "os"))) << url;
}

// The report describes the document of the failing call: a selection shows as a lasso even where
// the failure came before any mask was served.
TEST_F(TestFilterFixture, TheBugReportOfADocumentWithASelectionSaysItHasALasso)
{
    SetOption("StartFailure", "assertion");
    // The selection is one byte per pixel in rows of 5, so index 6 is pixel (1, 1).
    std::vector<uint8_t> selection(5 * 4, 0);
    selection[6] = 255;
    document.SetSelection(selection);
    FilterHost host(plugin, document);
    HostRunOptions options;
    // The script cancels, so this report is not sent.
    options.captionScripts = {{kBugReportCaption, {IDCANCEL}}};
    EXPECT_EQ(kPSReportedFailure, host.Run(options));
    ASSERT_EQ(1u, host.CapturedWindows().size());
    // The filter rectangle shrinks to the one selected pixel, from (1, 1) to (2, 2).
    EXPECT_NE(std::string::npos,
              host.CapturedWindows()[0].controlTexts.at(3).find(
                  "Image size:w:5, h:4. Image mode:8-bit RGB. Colour planes: 3. Has lasso. Filter:1,1:2,2"))
        << host.CapturedWindows()[0].controlTexts.at(3);
}

namespace
{
// DllMain appends one line to this file for each notification it receives.
const char* const kLoadLogPath = "C:\\LoadLogTextFormat.txt";

// A missing or unreadable file gives an empty list, because the first getline fails.
std::vector<std::string> LoadLogLines()
{
    std::vector<std::string> lines;
    std::ifstream log(kLoadLogPath);
    std::string line;
    while (std::getline(log, line))
    {
        // The log is a text file: Windows line ends.
        if (!line.empty() && line[line.size() - 1] == '\r')
            line.erase(line.size() - 1);
        lines.push_back(line);
    }
    return lines;
}

// An empty thread body: starting and ending the thread is enough to make the loader send the
// thread attach and detach notifications to the loaded module.
DWORD WINAPI DoNothing(LPVOID)
{
    return 0;
}
}

TEST(LoadLog, OneLinePerNotificationWithItsNameAndTheLocalTime)
{
    const std::vector<std::string> before = LoadLogLines();
    {
        PluginModule loaded(TestFilterFixture::PluginPath());
        const HANDLE thread = CreateThread(0, 0, DoNothing, 0, 0, 0);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
    const std::vector<std::string> after = LoadLogLines();
    // Loading, one thread and unloading add at least four lines.
    ASSERT_LE(before.size() + 4, after.size());
    // The log belongs to the Wine prefix, and a filter that another program loads meanwhile adds
    // lines of its own: every new line is well formed, and ours are among them in order.
    const std::regex entry("DLL_(PROCESS_ATTACH|THREAD_ATTACH|THREAD_DETACH|PROCESS_DETACH) DllMain: "
                           "(Mon|Tue|Wed|Thu|Fri|Sat|Sun) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                           "[ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}");
    const char* const expected[] = {"DLL_PROCESS_ATTACH", "DLL_THREAD_ATTACH", "DLL_THREAD_DETACH",
                                    "DLL_PROCESS_DETACH"};
    // found moves on only when a line begins with the next expected name and a space, so the four
    // notifications must appear in order, and other lines may come between them.
    std::size_t found = 0;
    for (std::size_t index = before.size(); index < after.size(); ++index)
    {
        EXPECT_TRUE(std::regex_match(after[index], entry)) << after[index];
        if (found < 4 && after[index].find(std::string(expected[found]) + " ") == 0)
            ++found;
    }
    EXPECT_EQ(4u, found);
}
