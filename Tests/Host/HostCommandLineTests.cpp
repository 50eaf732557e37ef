/*
 * Checks ParseHostCommandLine, which turns the host's argument list into a HostCommandLine: a
 * command (run, info or about), its file names, and options. The dialog actions among the options
 * are kept in the order given. A mistake raises HostError, whose message is one line naming the
 * mistake, then a newline and kHostUsage. ErrorOf splits off that first line and checks that the
 * usage text follows. The tests cover every run option, key presses, what info and about accept,
 * and the exact message for each mistake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

#include "HostCommandLine.h"
#include "HostError.h"

namespace
{
// Gives the first line of the HostError message, or "no error" when the arguments parse.
std::string ErrorOf(const std::vector<std::string>& args)
{
    try
    {
        ParseHostCommandLine(args);
    }
    catch (const HostError& error)
    {
        const std::string text = error.what();
        // Everything from the first newline on must be exactly a newline plus the usage text.
        EXPECT_EQ(std::string("\n") + kHostUsage, text.substr(text.find('\n'))) << "usage follows";
        return text.substr(0, text.find('\n'));
    }
    return "no error";
}
}

TEST(HostCommandLineTest, RunTakesEveryOption)
{
    // Mixes dialog actions with other options to show that the actions keep their order and the
    // rest go to their own fields.
    const HostCommandLine line = ParseHostCommandLine({"run",
                                                       "f.8bf",
                                                       "in.png",
                                                       "out.png",
                                                       "--dialog",
                                                       "--set",
                                                       "11=500",
                                                       "--nudge",
                                                       "18=-3",
                                                       "--choose",
                                                       "203=Make=Model",
                                                       "--click",
                                                       "5",
                                                       "--drag",
                                                       "10,20,-30,40",
                                                       "--set",
                                                       "12=0",
                                                       "--cancel",
                                                       "--dump-dialog",
                                                       "--screenshot",
                                                       "shot.png",
                                                       "--select",
                                                       "mask.png",
                                                       "--filter-rect",
                                                       "1,2,30,40",
                                                       "--exif",
                                                       "e.jpg",
                                                       "--image-mode",
                                                       "4",
                                                       "--abort-after",
                                                       "3",
                                                       "--interactive"});
    EXPECT_EQ("run", line.command);
    EXPECT_EQ("f.8bf", line.plugin);
    EXPECT_EQ("in.png", line.input);
    EXPECT_EQ("out.png", line.output);
    EXPECT_TRUE(line.options.showDialog);
    // The dialog actions keep their order.
    const std::vector<DialogAction>& actions = line.options.actions;
    // --set, --nudge, --choose, --click, --drag and the second --set make six actions; --cancel,
    // --dump-dialog and --screenshot set fields instead.
    ASSERT_EQ(6u, actions.size());
    EXPECT_EQ(DialogAction::kSetTrackbar, actions[0].kind);
    EXPECT_EQ(11, actions[0].controlId);
    EXPECT_EQ(500, actions[0].value);
    EXPECT_EQ(DialogAction::kNudge, actions[1].kind);
    EXPECT_EQ(18, actions[1].controlId);
    EXPECT_EQ(-3, actions[1].value);
    EXPECT_EQ(DialogAction::kChoose, actions[2].kind);
    EXPECT_EQ(203, actions[2].controlId);
    EXPECT_EQ("Make=Model", actions[2].text) << "only the first = separates the id";
    EXPECT_EQ(DialogAction::kClick, actions[3].kind);
    EXPECT_EQ(5, actions[3].controlId);
    EXPECT_EQ(DialogAction::kDrag, actions[4].kind);
    // The four comma-separated numbers may be negative, as -30 shows.
    EXPECT_EQ((std::vector<int>{10, 20, -30, 40}),
              (std::vector<int>{actions[4].x0, actions[4].y0, actions[4].x1, actions[4].y1}));
    EXPECT_EQ(DialogAction::kSetTrackbar, actions[5].kind);
    EXPECT_EQ(12, actions[5].controlId);
    EXPECT_TRUE(line.options.cancelDialog);
    EXPECT_TRUE(line.options.dumpDialog);
    EXPECT_EQ("shot.png", line.options.screenshotFile);
    EXPECT_EQ("mask.png", line.selectionMask);
    EXPECT_TRUE(line.options.hasFilterRect);
    // X0,Y0,X1,Y1 map to left, top, right, bottom, so "1,2,30,40" gives left 1, top 2, right 30
    // and bottom 40.
    EXPECT_EQ(2, line.options.filterRect.top);
    EXPECT_EQ(1, line.options.filterRect.left);
    EXPECT_EQ(40, line.options.filterRect.bottom);
    EXPECT_EQ(30, line.options.filterRect.right);
    EXPECT_EQ("e.jpg", line.exifFile);
    EXPECT_EQ(4, line.options.imageMode);
    EXPECT_EQ(3, line.options.abortAfter);
    EXPECT_TRUE(line.interactive);
    // Strict is on unless --no-strict is given, as the next line checks.
    EXPECT_TRUE(line.options.strict);
    EXPECT_FALSE(ParseHostCommandLine({"run", "f.8bf", "in.png", "out.png", "--no-strict"}).options.strict);
}

TEST(HostCommandLineTest, KeyPressesNameTheKeyAndCountThePresses)
{
    // PAGEUP and PAGEDOWN map to the Windows codes VK_PRIOR and VK_NEXT. A missing *N means one
    // press, so "21=PAGEDOWN" gives 1, and "*1" is accepted as well.
    const struct
    {
        const char* value;
        int controlId;
        int virtualKey;
        int presses;
    } cases[] = {{"11=PAGEUP*3", 11, VK_PRIOR, 3}, {"21=PAGEDOWN", 21, VK_NEXT, 1}, {"12=UP*2", 12, VK_UP, 2},
                 {"12=DOWN", 12, VK_DOWN, 1},      {"11=LEFT*12", 11, VK_LEFT, 12}, {"11=RIGHT", 11, VK_RIGHT, 1},
                 {"11=HOME", 11, VK_HOME, 1},      {"11=END*1", 11, VK_END, 1}};
    for (const auto& c : cases)
    {
        const HostCommandLine line = ParseHostCommandLine(
            {"run", "f.8bf", "in.png", "out.png", "--dialog", "--set", "11=5", "--key", c.value, "--click", "5"});
        const std::vector<DialogAction>& actions = line.options.actions;
        ASSERT_EQ(3u, actions.size()) << c.value;
        EXPECT_EQ(DialogAction::kPressKey, actions[1].kind) << c.value << ": in the order given";
        EXPECT_EQ(c.controlId, actions[1].controlId) << c.value;
        EXPECT_EQ(c.virtualKey, actions[1].virtualKey) << c.value;
        // The press count is held in the action's value field.
        EXPECT_EQ(c.presses, actions[1].value) << c.value;
    }
}

TEST(HostCommandLineTest, InfoAndAboutTakeOnlyThePlugin)
{
    // info takes only the plug-in and no options; about takes --interactive, while info and about
    // both reject --dialog.
    EXPECT_EQ("x.8bf", ParseHostCommandLine({"info", "x.8bf"}).plugin);
    EXPECT_TRUE(ParseHostCommandLine({"about", "x.8bf", "--interactive"}).interactive);
    // Without --dialog the dialog is not shown, and noExifProperty is off unless asked for.
    EXPECT_FALSE(ParseHostCommandLine({"run", "x.8bf", "a", "b"}).options.showDialog);
    EXPECT_FALSE(ParseHostCommandLine({"run", "x.8bf", "a", "b"}).noExifProperty);
    EXPECT_TRUE(ParseHostCommandLine({"run", "x.8bf", "a", "b", "--no-exif-property"}).noExifProperty);
}

TEST(HostCommandLineTest, MistakesAreNamed)
{
    // One shared message for any dialog-driving option given without --dialog, whichever option it
    // is.
    const char* const kNeedsDialog = "--set, --nudge, --choose, --click, --drag, --key, --cancel, --dump-dialog and "
                                     "--screenshot drive the filter dialog and need --dialog";
    // Key names are upper case only ("pageup" fails), "UP*" fails with an empty count, and 40000
    // is past 32767, the largest signed 16-bit value. --exif and --no-exif-property together are
    // refused.
    const struct
    {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{}, "no command given"},
        {{"paint", "x"}, "unknown command \"paint\""},
        {{"run", "x.8bf", "in.png"}, "the run command needs 3 file names"},
        {{"info"}, "the info command needs 1 file name"},
        {{"about", "x.8bf", "--dialog"}, "unknown option \"--dialog\" for about"},
        {{"info", "x.8bf", "--interactive"}, "unknown option \"--interactive\" for info"},
        {{"run", "x", "a", "b", "--fast"}, "unknown option \"--fast\""},
        {{"run", "x", "a", "b", "--dialog", "--set", "11:5"}, "--set ID=POS needs 2 numbers, not \"11:5\""},
        {{"run", "x", "a", "b", "--dialog", "--set", "11=x"}, "--set ID=POS must be an integer, not \"x\""},
        {{"run", "x", "a", "b", "--set", "11=5"}, kNeedsDialog},
        {{"run", "x", "a", "b", "--cancel"}, kNeedsDialog},
        {{"run", "x", "a", "b", "--dump-dialog"}, kNeedsDialog},
        {{"run", "x", "a", "b", "--screenshot", "s.png"}, kNeedsDialog},
        {{"run", "x", "a", "b", "--key", "11=UP"}, kNeedsDialog},
        {{"run", "x", "a", "b", "--dialog", "--key", "11"}, "--key needs ID=KEY[*N], not \"11\""},
        {{"run", "x", "a", "b", "--dialog", "--key", "11=TAB"},
         "--key KEY must be PAGEUP, PAGEDOWN, UP, DOWN, LEFT, RIGHT, HOME or END, not \"TAB\""},
        {{"run", "x", "a", "b", "--dialog", "--key", "11=pageup"},
         "--key KEY must be PAGEUP, PAGEDOWN, UP, DOWN, LEFT, RIGHT, HOME or END, not \"pageup\""},
        {{"run", "x", "a", "b", "--dialog", "--key", "11=UP*0"}, "--key N must be 1 or more"},
        {{"run", "x", "a", "b", "--dialog", "--key", "11=UP*"}, "--key N must be an integer, not \"\""},
        {{"run", "x", "a", "b", "--dialog", "--choose", "203"}, "--choose needs ID=TEXT, not \"203\""},
        {{"run", "x", "a", "b", "--dialog", "--click", "OK"}, "--click ID must be an integer, not \"OK\""},
        {{"run", "x", "a", "b", "--dialog", "--drag", "1,2,3"}, "--drag X0,Y0,X1,Y1 needs 4 numbers, not \"1,2,3\""},
        {{"run", "x", "a", "b", "--dialog", "--nudge", "18"}, "--nudge ID=N needs 2 numbers, not \"18\""},
        {{"run", "x", "a", "b", "--filter-rect", "1,2,3"}, "--filter-rect X0,Y0,X1,Y1 needs 4 numbers, not \"1,2,3\""},
        {{"run", "x", "a", "b", "--filter-rect", "0,0,40000,1"},
         "--filter-rect lies outside the host's 16-bit coordinates"},
        {{"run", "x", "a", "b", "--abort-after", "0"}, "--abort-after must be 1 or more"},
        {{"run", "x", "a", "b", "--image-mode", "-3"}, "--image-mode must be a positive image mode"},
        {{"run", "x", "a", "b", "--exif"}, "--exif needs a value"},
        {{"run", "x", "a", "b", "--exif", "e.jpg", "--no-exif-property"},
         "--exif serves an EXIF block, --no-exif-property offers none: give one of them"},
        {{"about", "x", "--no-exif-property"}, "unknown option \"--no-exif-property\" for about"},
    };
    // Only the first line of each message is compared here; ErrorOf has already checked the usage
    // text after it.
    for (const auto& c : cases)
        EXPECT_EQ(c.error, ErrorOf(c.args));
}
