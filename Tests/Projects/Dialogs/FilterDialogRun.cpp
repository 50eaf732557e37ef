/*
 * Runs a filter plug-in through the test host, either with its dialog scripted or without it, and
 * gives tests what came out: the filtered document, the dialog's controls and captured pixels, and
 * the registry settings. FilterDialogRun holds one finished run, and its lookups read only what
 * the constructor copied from the driver. The keyboard check runs the plug-in twice on one picture
 * and compares the panes of the two runs. The remaining helpers crop, compare and format values so
 * a test can put an expected result beside an actual one.
 */
#include "FilterDialogRun.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace
{
const char* const kSettingsRoot = "SOFTWARE\\Pellucine\\";

HostRunOptions DialogOptions(const std::vector<DialogAction>& actions, bool cancel)
{
    HostRunOptions options;
    options.showDialog = true;
    options.actions = actions;
    options.cancelDialog = cancel;
    // Capturing makes the driver keep the controls and the pixels after the actions.
    options.captureDialog = true;
    return options;
}
}

FilterDialogRun::FilterDialogRun(PluginModule& plugin, const HostDocument& input,
                                 const std::vector<DialogAction>& actions, bool cancel)
    : output(input)
{
    // The host is given output, the copy of input, so the caller's document is never handed to the
    // plug-in.
    FilterHost host(plugin, output);
    result = host.Run(DialogOptions(actions, cancel));
    progressReports = host.Progress().size();
    // Without a driver, controls, pixels and scriptErrors stay empty, and every Control lookup
    // then fails the test.
    if (host.Driver() != nullptr)
    {
        controls = host.Driver()->FilterDialogControls();
        pixels = host.Driver()->FilterDialogPixels();
        scriptErrors = host.Driver()->ScriptErrors();
    }
}

bool FilterDialogRun::HasControl(int id) const
{
    return std::any_of(controls.begin(), controls.end(),
                       [id](const ControlState& control) { return control.id == id; });
}

const ControlState& FilterDialogRun::Control(int id) const
{
    const auto found =
        std::find_if(controls.begin(), controls.end(), [id](const ControlState& control) { return control.id == id; });
    if (found == controls.end())
    {
        ADD_FAILURE() << "the dialog has no control " << id;
        // ADD_FAILURE does not end the test, so a static default control is returned to keep the
        // caller's reads valid.
        static const ControlState none = {};
        return none;
    }
    return *found;
}

int FilterDialogRun::Position(int trackbarId) const
{
    return Control(trackbarId).position;
}

const std::string& FilterDialogRun::Text(int id) const
{
    return Control(id).text;
}

HostDocument FilterDialogRun::PanePixels(int placeholderId) const
{
    const ControlState& pane = Control(placeholderId);
    HostDocument shown(pane.right - pane.left, pane.bottom - pane.top, 3, 1);
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
        {
            // Plane 0 takes bits 16 to 23, so 0x123456 becomes red 0x12, green 0x34 and blue 0x56.
            const uint32_t rgb = pixels.At(pane.left + x, pane.top + y);
            for (int plane = 0; plane < 3; ++plane)
                shown.SetSample(x, y, plane, uint16_t((rgb >> (16 - 8 * plane)) & 0xFF));
        }
    return shown;
}

void ExpectKeyboardMoveRecomputes(PluginModule& plugin, const HostDocument& picture, const KeyboardMove& move,
                                  const std::vector<int>& paneIds)
{
    std::vector<DialogAction> byKeys = move.setup;
    byKeys.push_back(DialogAction::PressKey(move.trackbarId, move.virtualKey, move.presses));
    // An arrow click moves the trackbar by 10 positions and recomputes.
    const int step = move.position >= 10 ? 1 : -1;
    std::vector<DialogAction> otherwise = move.setup;
    otherwise.push_back(DialogAction::SetTrackbar(move.trackbarId, move.position - 10 * step));
    otherwise.push_back(DialogAction::Nudge(move.arrowsId, step));

    // Both runs are cancelled, so only what the panes showed after the actions is compared.
    const FilterDialogRun keyed(plugin, picture, byKeys, true /*cancel*/);
    const FilterDialogRun recomputed(plugin, picture, otherwise, true /*cancel*/);
    EXPECT_TRUE(keyed.scriptErrors.empty() && recomputed.scriptErrors.empty()) << move.name;
    EXPECT_EQ(move.position, keyed.Position(move.trackbarId)) << move.name;
    EXPECT_EQ(move.position, recomputed.Position(move.trackbarId)) << move.name;
    for (int pane : paneIds)
        EXPECT_EQ(0, LargestDifference(recomputed.PanePixels(pane), keyed.PanePixels(pane)))
            << move.name << ", pane " << pane;
}

HostDocument FilteredWithoutDialog(PluginModule& plugin, const HostDocument& input, const HostRunOptions& options)
{
    HostDocument output = input;
    FilterHost host(plugin, output);
    // A nonzero result from Run fails the test, but the document is still returned.
    EXPECT_EQ(0, host.Run(options));
    return output;
}

std::map<std::string, std::string> SavedSettings(const std::string& product)
{
    std::map<std::string, std::string> texts;
    HKEY key = 0;
    // An absent key gives an empty map, which is how a product without saved settings looks.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, (kSettingsRoot + product).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return texts;
    for (DWORD index = 0;; ++index)
    {
        char name[64];
        DWORD nameLength = sizeof name;
        BYTE data[256];
        DWORD dataLength = sizeof data;
        DWORD type = 0;
        // Enumeration ends at the first call that does not succeed, and running past the last
        // value is one such call.
        if (RegEnumValueA(key, index, name, &nameLength, 0, &type, data, &dataLength) != ERROR_SUCCESS)
            break;
        // DWORD values become decimal text; other types are read as text up to their first zero
        // byte.
        texts[name] = type == REG_DWORD ? std::to_string(*reinterpret_cast<const DWORD*>(data))
                                        : std::string(reinterpret_cast<const char*>(data));
    }
    RegCloseKey(key);
    return texts;
}

void SaveSettings(const std::string& product, const std::map<std::string, std::string>& texts)
{
    HKEY key = 0;
    // ASSERT_EQ returns from this function on failure, so nothing is written.
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyExA(HKEY_CURRENT_USER, (kSettingsRoot + product).c_str(), 0, 0, 0, KEY_WRITE, 0, &key, 0));
    for (const auto& entry : texts)
        RegSetValueExA(key, entry.first.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(entry.second.c_str()),
                       DWORD(entry.second.size() + 1));
    RegCloseKey(key);
}

void ForgetSettings(const std::string& product)
{
    // The result is ignored, so forgetting a product that has no saved settings does nothing.
    RegDeleteKeyA(HKEY_CURRENT_USER, (kSettingsRoot + product).c_str());
}

int LargestDifference(const HostDocument& a, const HostDocument& b)
{
    // Mismatches are reported, but the comparison goes on over the common extent, so the result
    // stays defined.
    EXPECT_EQ(a.Width(), b.Width());
    EXPECT_EQ(a.Height(), b.Height());
    EXPECT_EQ(a.Planes(), b.Planes());
    int largest = 0;
    for (int y = 0; y < std::min(a.Height(), b.Height()); ++y)
        for (int x = 0; x < std::min(a.Width(), b.Width()); ++x)
            for (int plane = 0; plane < std::min(a.Planes(), b.Planes()); ++plane)
                largest = std::max(largest, std::abs(int(a.Sample(x, y, plane)) - int(b.Sample(x, y, plane))));
    return largest;
}

PSRect CentredView(const HostDocument& picture, const HostDocument& pane)
{
    // The view's top-left corner is half a pane from the middle, rounded down.
    PSRect view;
    // A picture 100 wide and a pane 31 wide give left 50 - 16 = 34 and right 65.
    view.left = int16_t(picture.Width() / 2 - (pane.Width() + 1) / 2);
    view.top = int16_t(picture.Height() / 2 - (pane.Height() + 1) / 2);
    view.right = int16_t(view.left + pane.Width());
    view.bottom = int16_t(view.top + pane.Height());
    return view;
}

HostDocument Crop(const HostDocument& document, const PSRect& rect)
{
    HostDocument part(rect.right - rect.left, rect.bottom - rect.top, 3, 1);
    for (int y = 0; y < part.Height(); ++y)
        for (int x = 0; x < part.Width(); ++x)
            for (int plane = 0; plane < 3; ++plane)
                part.SetSample(x, y, plane,
                               document.Sample(rect.left + x, rect.top + y, std::min(plane, document.Planes() - 1)));
    return part;
}

HostDocument FilteredRegion(PluginModule& plugin, const HostDocument& picture, const PSRect& region)
{
    HostRunOptions overTheRegion;
    overTheRegion.hasFilterRect = true;
    overTheRegion.filterRect = region;
    // The filter runs on the whole picture with only the region as its filter rectangle, and the
    // crop keeps just that region for comparison with the preview.
    return Crop(FilteredWithoutDialog(plugin, picture, overTheRegion), region);
}

std::string ExactText(float value)
{
    char text[32];
    // 0.1f prints here as 0.100000001, and as 0.1 in SavedText, whose %g keeps six significant
    // digits.
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

std::string SavedText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}
