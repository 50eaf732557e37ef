// The zoom buttons at their limits, in every filter dialog, driven through the stand-in host: the
// button that reaches its limit is disabled, and the keyboard focus it had goes to the other zoom
// button, so that Escape, Enter, Tab and Space keep working.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FilterDialogRun.h"

namespace
{
enum ZoomButton
{
    kZoomIn = 5,
    kZoomOut = 6
};

struct FilterDialog
{
    const char* name;
    const char* plugin;
    int planes; // the noise reduction shows its greyscale dialog for one plane
};

const FilterDialog kDialogs[] = {
    {"focus repair", BRINDLEMAR_PLUGIN, 3},
    {"blur synthesis", SOLVANTA_PLUGIN, 3},
    {"noise reduction, colour", TAMBERLANE_PLUGIN, 3},
    {"noise reduction, greyscale", TAMBERLANE_PLUGIN, 1},
    {"shadow repair", WENDLEMOORE_PLUGIN, 3},
};

std::vector<DialogAction> Clicks(int buttonId, int count)
{
    return std::vector<DialogAction>(size_t(count), DialogAction::Click(buttonId));
}

// One end of the zoom, reached by clicks on the zoom buttons: the last one clicked reaches it.
struct ZoomEnd
{
    const char* name;
    std::vector<DialogAction> clicks;
    int limitedButton;
    int focusedButton;
};

std::vector<ZoomEnd> ZoomEnds()
{
    // The picture fits every pane at 100 %, the smallest zoom; 800 % lies three clicks above.
    std::vector<DialogAction> upAndDown = Clicks(kZoomIn, 3);
    const std::vector<DialogAction> down = Clicks(kZoomOut, 3);
    upAndDown.insert(upAndDown.end(), down.begin(), down.end());
    return {{"800 %", Clicks(kZoomIn, 3), kZoomIn, kZoomOut}, {"100 % from 800 %", upAndDown, kZoomOut, kZoomIn}};
}

// A small gradient, smaller than any dialog's panes.
HostDocument SmallPicture(int planes)
{
    HostDocument picture(64, 48, planes, 1);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            for (int plane = 0; plane < planes; ++plane)
                picture.SetSample(x, y, plane, uint16_t(x * 3 + y * 2 + plane * 20));
    return picture;
}
} // namespace

TEST(ZoomLimitFocusThroughHost, TheFocusGoesToTheOtherZoomButtonAtEachEnd)
{
    for (const FilterDialog& dialog : kDialogs)
    {
        PluginModule plugin(dialog.plugin);
        for (const ZoomEnd& end : ZoomEnds())
        {
            SCOPED_TRACE(std::string(dialog.name) + ", " + end.name);
            const FilterDialogRun run(plugin, SmallPicture(dialog.planes), end.clicks, true /*cancel*/);
            EXPECT_TRUE(run.scriptErrors.empty()) << testing::PrintToString(run.scriptErrors);
            EXPECT_FALSE(run.Control(end.limitedButton).enabled);
            EXPECT_TRUE(run.Control(end.focusedButton).enabled);
            EXPECT_EQ("focus " + std::to_string(end.focusedButton), DescribeFocus(run.controls));
        }
    }
}
