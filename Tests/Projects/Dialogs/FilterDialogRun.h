#ifndef FILTERDIALOGRUN_H
#define FILTERDIALOGRUN_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FilterHost.h"

// One run of a filter with its dialog, driven as a person would: the actions in order, then OK
// (or Cancel). What the dialog showed after the actions is kept.
struct FilterDialogRun
{
    PSOSErr result = 0;
    HostDocument output;
    std::vector<ControlState> controls;
    DialogPixels pixels;
    std::vector<std::string> scriptErrors;
    size_t progressReports = 0; // the host's progress calls, the dialog's included

    FilterDialogRun(PluginModule& plugin, const HostDocument& input, const std::vector<DialogAction>& actions,
                    bool cancel = false);

    bool HasControl(int id) const;
    // The control with this id; fails the test when the dialog has none.
    const ControlState& Control(int id) const;
    int Position(int trackbarId) const;
    const std::string& Text(int id) const;
    // What the dialog shows over the placeholder control of a preview pane, 8-bit RGB.
    HostDocument PanePixels(int placeholderId) const;
};

// The run of the same filter without its dialog: the saved settings or the defaults.
HostDocument FilteredWithoutDialog(PluginModule& plugin, const HostDocument& input,
                                   const HostRunOptions& options = HostRunOptions());

// The filter's saved settings, HKEY_CURRENT_USER\SOFTWARE\Pellucine\<product>: value name to text
// (numbers as a dialog-independent text, booleans as 0 or 1).
std::map<std::string, std::string> SavedSettings(const std::string& product);
void SaveSettings(const std::string& product, const std::map<std::string, std::string>& texts);
void ForgetSettings(const std::string& product);

// The largest difference of two documents' samples (their sizes and planes must agree).
int LargestDifference(const HostDocument& a, const HostDocument& b);
// The region a pane of the given size shows at 100 % when the view is centred on the picture's
// middle (the filter rectangle is the whole picture), in picture coordinates.
PSRect CentredView(const HostDocument& picture, const HostDocument& pane);
// The part of a document inside a rectangle, as an 8-bit RGB picture (grey repeated).
HostDocument Crop(const HostDocument& document, const PSRect& rect);

// A run of the filter over the region alone (the filter rectangle), without its dialog: what its
// preview of that region at 100 % must show, as an 8-bit RGB picture of the region.
HostDocument FilteredRegion(PluginModule& plugin, const HostDocument& picture, const PSRect& region);

// Floats as a test writes them into the registry: nine significant digits bring a float back
// exactly; the product keeps six, as the registry holds them.
std::string ExactText(float value);
std::string SavedText(float value);

// A trackbar moved by the keyboard: after the setup actions the trackbar gets the focus and the key
// is pressed; the trackbar must then stand at `position`.
struct KeyboardMove
{
    const char* name;
    std::vector<DialogAction> setup;
    int trackbarId;
    int arrowsId; // the up-down beside the trackbar
    int virtualKey;
    int presses;
    int position;
};

// The panes after the keyboard move must show what they show when the trackbar is put at the same
// position and the result pane is recomputed otherwise: by a click of the trackbar's arrows from
// one step beside it.
void ExpectKeyboardMoveRecomputes(PluginModule& plugin, const HostDocument& picture, const KeyboardMove& move,
                                  const std::vector<int>& paneIds);

// Tests of one filter's dialog. Product gives the registry key's name (kName), the built
// plug-in (kPlugin) and, for Run, the picture its tests usually open (Picture). The plug-in is loaded once for the
// suite, as a host keeps it loaded, and the product's saved settings are forgotten before and after every test.
template <class Product>
class FilterDialogSuite : public testing::Test
{
protected:
    FilterDialogSuite() { ForgetSettings(Product::kName); }
    ~FilterDialogSuite() override { ForgetSettings(Product::kName); }

    static void SetUpTestSuite() { plugin.reset(new PluginModule(Product::kPlugin)); }
    static void TearDownTestSuite() { plugin.reset(); }
    static PluginModule& Plugin() { return *plugin; }

    // A run of the dialog on the picture; the actions must all be possible.
    static FilterDialogRun RunOn(const HostDocument& picture, const std::vector<DialogAction>& actions,
                                 bool cancel = false)
    {
        FilterDialogRun run(Plugin(), picture, actions, cancel);
        EXPECT_TRUE(run.scriptErrors.empty()) << testing::PrintToString(run.scriptErrors);
        return run;
    }
    // The same on the product's usual picture (Product::Picture).
    static FilterDialogRun Run(const std::vector<DialogAction>& actions, bool cancel = false)
    {
        return RunOn(Product::Picture(), actions, cancel);
    }

private:
    static std::unique_ptr<PluginModule> plugin;
};

template <class Product>
std::unique_ptr<PluginModule> FilterDialogSuite<Product>::plugin;

#endif
