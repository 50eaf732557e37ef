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

// Tests of one filter's dialog: the plug-in is loaded once for the whole suite, as a host keeps
// it loaded, and the product's saved settings are forgotten before and after every test.
class FilterDialogSuite : public testing::Test
{
protected:
    explicit FilterDialogSuite(const std::string& product);
    ~FilterDialogSuite() override;

    // From the suite's SetUpTestSuite and TearDownTestSuite.
    static void LoadPlugin(const std::string& path);
    static void UnloadPlugin();
    static PluginModule& Plugin();

    // A run of the dialog on the picture; the actions must all be possible.
    static FilterDialogRun Run(const HostDocument& picture, const std::vector<DialogAction>& actions,
                               bool cancel = false);

    const std::string product;

private:
    static std::unique_ptr<PluginModule> plugin;
};

#endif
