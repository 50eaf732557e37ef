// The About box and the bug report of the unit-test plug-in, shown from the framework's
// own resources (linked into this program) and driven by a scripted user.

#include <gtest/gtest.h>

#include <windows.h>

#include "DialogDriver.h"
#include "FakeFilterRecord.h"
#include "HostCodes.h"
#include "LocatedFailure.h"
#include "RecordedUrl.h"
#include "ReportMemoryLine.h"
#include "XAssertionFailedException.h"
#include "XBugReportContent.h"
#include "XBugReportDialog.h"
#include "XExceptionHolder.h"
#include "XOSErrException.h"
#include "XPSFilterRecordLock.h"
#include "XPSPlugin.h"
#include "XPSPluginInstance.h"
#include "XSystemDescription.h"

namespace
{
// Captions the scripted user matches against. ScriptedUser's scripts are keyed by these texts, and
// Captions() returns them in the order the windows appeared.
const char* const kAboutCaption = "About Pellucine product";
const char* const kBugReportCaption = "A problem has occured";

// Filled by RecordBrowsedUrl and cleared in each fixture constructor, so URLs from one test never
// reach the next. It is global because the host's browse procedure is a plain function pointer
// with no context argument.
std::vector<std::string> browsedUrls;

// Stands in for the host suite's browse procedure: it records the URL and reports success, so the
// about box's link can be checked without a browser.
PSSPErr PS_HOST_API RecordBrowsedUrl(const char* url)
{
    browsedUrls.push_back(url);
    return kSPNoError;
}

// The plug-in's dialogs come from this program's resources; the host offers the
// GetFileList suite unless a test takes it away.
struct FrameworkDialogs : public ::testing::Test
{
    FrameworkDialogs()
    {
        // Dialog templates are loaded from this executable's module, which has the framework's
        // resources linked in. ReportThatCannotBeShownFallsBackToTheMessageBox replaces it with a
        // module that lacks them.
        SetPluginInstance(GetModuleHandleA(0));
        fileList.browseUrl = RecordBrowsedUrl;
        // The fake host hands out fileList only for this suite name. Clearing offeredSuite makes
        // acquisition fail with kSPSuiteNotFoundError.
        host.offeredSuite = kPSGetFileListSuiteName;
        host.suite = &fileList;
        // A 640x480 image whose filter rectangle covers all of it. The bug report's info value
        // reads these back as "w:640, h:480" and "0,0:640,480".
        host.record.imageSize.h = 640;
        host.record.imageSize.v = 480;
        host.record.filterRect.right = 640;
        host.record.filterRect.bottom = 480;
        host.record.hostSig = PSFourCharCode("8BIM");
        browsedUrls.clear();
    }

    FakeHost host;
    PSGetFileListSuite4 fileList = {0, 0, 0, 0};
};

// Sets a fixed location, so the dialog's report and a report rebuilt in the test from a second
// call give the same text.
XAssertionFailedException LocatedAssertion()
{
    XAssertionFailedException failure;
    failure.SetFileAndLine(" File: Somewhere.cpp Line: 12");
    return failure;
}

// Plays the user: presses the scripted buttons of the dialogs with these captions, the
// default button of every other window, and records what it met.
struct ScriptedUser
{
    // With no presses, every window gets its default button. A CaptionScript lists the control IDs
    // pressed, in order, in the window with that caption.
    explicit ScriptedUser(const std::vector<CaptionScript>& presses = std::vector<CaptionScript>())
    {
        DialogScript script;
        script.captionScripts = presses;
        driver.SetScript(script);
    }

    // Tests compare the whole list, so an unexpected extra window, or a missing one, fails the
    // test.
    std::vector<std::string> Captions() const
    {
        std::vector<std::string> captions;
        for (const CapturedWindow& window : driver.Captured())
            captions.push_back(window.caption);
        return captions;
    }

    // at() throws when fewer windows were met than the index asks for, so a dialog that never
    // opened fails the test instead of reading past the end.
    const CapturedWindow& Met(std::size_t index) const { return driver.Captured().at(index); }

    // Each test creates its ScriptedUser before the call that opens a dialog, so the script is in
    // place when the first window appears.
    DialogDriver driver;
};
}

TEST_F(FrameworkDialogs, AboutShowsTheTextsAndEndsWithOK)
{
    // The About selector locks host.about, which carries no filter record, unlike the Start tests
    // that lock host.record.
    XPSFilterRecordLock lock(&host.about, kPSSelectorAbout);
    ScriptedUser user;
    EXPECT_TRUE(GetPlugin().About());
    ASSERT_EQ(std::vector<std::string>{kAboutCaption}, user.Captions());
    std::map<int, std::string> texts = user.Met(0).controlTexts;
    // The map is keyed by control ID. Control 3 holds the plug-in's about text, 6 the product name
    // and version, 4 the link text and 1 the OK button.
    EXPECT_EQ(GetPlugin().GetAboutText(), texts[3]);
    EXPECT_EQ("Unitester - version 2.0.0", texts[6]);
    EXPECT_EQ("www.pellucine.com", texts[4]);
    EXPECT_EQ("OK", texts[1]);
    EXPECT_TRUE(browsedUrls.empty());
}

TEST_F(FrameworkDialogs, AboutStaysOpenOnEscapeAndOpensTheMakersSiteThroughTheHost)
{
    XPSFilterRecordLock lock(&host.about, kPSSelectorAbout);
    // IDCANCEL leaves the box open, as only one caption is met. Control 4 then browses through the
    // host suite, and IDOK closes the box.
    ScriptedUser user({{kAboutCaption, {IDCANCEL, 4, IDOK}}});
    EXPECT_TRUE(GetPlugin().About());
    EXPECT_EQ(std::vector<std::string>{kAboutCaption}, user.Captions());
    EXPECT_EQ(std::vector<std::string>{"http://www.pellucine.com/"}, browsedUrls);
    // Browsing acquires the GetFileList suite once and releases it once, as the fake host's
    // counters show.
    EXPECT_EQ(1, host.acquisitions);
    EXPECT_EQ(1, host.releases);
}

TEST_F(FrameworkDialogs, HostWithoutTheSuiteEndsTheAboutBoxAndTheFailureIsReportedAfterIt)
{
    // With no suite offered, pressing the link fails acquisition. That failure ends the about box,
    // and Dispatch then shows the bug report and returns kPSReportedFailure.
    host.offeredSuite.clear();
    intptr_t data = 0;
    short result = 0;
    ScriptedUser user({{kAboutCaption, {4}}});
    {
        XPSFilterRecordLock lock(&host.about, kPSSelectorAbout);
        GetPlugin().Dispatch(kPSSelectorAbout, &data, &result);
    }
    EXPECT_EQ(kPSReportedFailure, result);
    ASSERT_EQ((std::vector<std::string>{kAboutCaption, kBugReportCaption}), user.Captions());
    // Control 3 of the bug report holds the report text. It must carry the suite-not-found code
    // and the file that raised it.
    const std::string report = user.Met(1).controlTexts.at(3);
    EXPECT_NE(std::string::npos,
              report.find("OSErr:" + std::to_string(kSPSuiteNotFoundError) + " File: XPSSuiteHolder.cpp"))
        << report;
    // An About call has no filter record, so the report's image section reads "no image" between
    // blank lines.
    EXPECT_NE(std::string::npos, report.find("\r\n\r\nno image\r\n")) << report;
}

TEST_F(FrameworkDialogs, BugReportShowsTheReportText)
{
    // A Start lock carries the full filter record, so the report can describe the image.
    XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
    ScriptedUser user;
    EXPECT_TRUE(GetPlugin().GetBugReportDialog().ReportException(LocatedAssertion()));
    ASSERT_EQ(std::vector<std::string>{kBugReportCaption}, user.Captions());
    std::map<int, std::string> texts = user.Met(0).controlTexts;
    // Built again here, the report may differ from the dialog's in the live used-memory figure only.
    EXPECT_EQ(WithUsedMemoryHidden(BugReportText(MakeBugReportContent(LocatedAssertion()))),
              WithUsedMemoryHidden(texts[3]));
    // Control 1 is the send button and control 2 the don't-send button. Both texts carry &
    // accelerator marks.
    EXPECT_EQ("&Send error report", texts[1]);
    EXPECT_EQ("&Don't send error report", texts[2]);
}

TEST_F(FrameworkDialogs, AssertionDuringStartIsSentThroughTheRegisteredBrowser)
{
    // Records the command line of the registered browser instead of launching it. Sending opens a
    // report URL whose query carries the msg, info and os values.
    RegisteredUrlRecorder browser;
    intptr_t data = 0;
    short result = 0;
    // Pressing IDOK in the bug report sends it, which opens the report URL in the browser.
    ScriptedUser user({{kBugReportCaption, {IDOK}}});
    {
        // The unit-test plug-in creates no algorithm: Start fails its assertion.
        XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
        GetPlugin().Dispatch(kPSSelectorStart, &data, &result);
    }
    EXPECT_EQ(kPSReportedFailure, result);
    EXPECT_EQ(std::vector<std::string>{kBugReportCaption}, user.Captions());
    const std::string url = browser.RecordedArguments();
    EXPECT_EQ(0u, url.find("http://www.pellucine.com/bugreport/report.cgi?prod=Unitester&ver=2.0.0&msg=")) << url;
    // msg is the located assertion text raised in XPSPlugin.cpp.
    EXPECT_TRUE(IsLocatedText(QueryValue(url, "msg"), "An assertion failed.", "XPSPlugin.cpp"));
    EXPECT_EQ("Image size:w:640, h:480. Image mode:8-bit RGB. Colour planes: 3. No lasso. Filter:0,0:640,480",
              QueryValue(url, "info"));
    // os is the OS description, the host name and the RAM description. The used-memory figure
    // changes between calls, so it is masked on both sides.
    EXPECT_EQ(OperatingSystemDescription() + " - Adobe Photoshop (or Elements)\r\n" +
                  WithUsedMemoryHidden(RAMDescription()),
              WithUsedMemoryHidden(QueryValue(url, "os")));
}

TEST_F(FrameworkDialogs, BugReportPrivacyInformationAndNoBrowser)
{
    // kNoCommand leaves no browser command registered, so sending fails and an error window
    // follows.
    RegisteredUrlRecorder noBrowser(RegisteredUrlRecorder::kNoCommand);
    XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
    // The first press opens the Privacy Information window, which its default button then closes.
    // The IDOK press tries to send and meets the missing browser.
    ScriptedUser user({{kBugReportCaption, {0, IDOK}}});
    EXPECT_TRUE(GetPlugin().GetBugReportDialog().ReportException(LocatedAssertion()));
    ASSERT_EQ((std::vector<std::string>{kBugReportCaption, "Privacy Information", "Error opening browser"}),
              user.Captions());
    const std::string privacy = user.Met(1).text;
    EXPECT_EQ(0u, privacy.find("Any information which you make available to us will be held and processed in "
                               "accordance with the requirements of the UK 1998 Data Protection Act.\n\nWe confirm"))
        << privacy;
    EXPECT_EQ("Sorry! Couldn't open browser. Please email support@pellucine.com.", user.Met(2).text);
}

TEST_F(FrameworkDialogs, ReportThatCannotBeShownFallsBackToTheMessageBox)
{
    // A module without the bug report's dialog resource: the report cannot open.
    SetPluginInstance(GetModuleHandleA("kernel32.dll"));
    intptr_t data = 0;
    short result = 0;
    // The default user presses the message box's only default button.
    ScriptedUser user;
    {
        XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
        GetPlugin().Dispatch(kPSSelectorStart, &data, &result);
    }
    EXPECT_EQ(kPSReportedFailure, result);
    // The fallback is a message box with an empty caption, not a dialog from the resources.
    ASSERT_EQ(std::vector<std::string>{""}, user.Captions());
    EXPECT_TRUE(user.Met(0).messageBox);
    // The assertion's located text is wrapped in the "Could not complete the Unitester command
    // because" sentence and ends with ".".
    EXPECT_TRUE(IsLocatedText(user.Met(0).text, "Could not complete the Unitester command because An assertion failed.",
                              "XPSPlugin.cpp", "."));
}
