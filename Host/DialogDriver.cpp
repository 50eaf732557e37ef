#include "DialogDriver.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "HostDocument.h"
#include "HostError.h"
#include "HostImageFile.h"

namespace
{
// The message text of a standard message box is a static control with this id.
const int kMessageBoxTextId = 0xFFFF;
// Every filter dialog shows the product's name and version in control 100.
const int kFilterDialogVersionTextId = 100;
const UINT kTickMilliseconds = 20;

DialogDriver* activeDriver = nullptr;

void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (activeDriver != nullptr)
        activeDriver->Tick();
}

std::string WindowText(HWND window)
{
    if (window == nullptr)
        return std::string();
    std::string text(size_t(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(size_t(GetWindowTextA(window, &text[0], int(text.size()))));
    return text;
}

bool IsDialogWindow(HWND window)
{
    char className[16] = {0};
    GetClassNameA(window, className, sizeof className);
    return std::string(className) == "#32770";
}

std::string OneLine(const std::string& text)
{
    std::string line;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\r' || text[i] == '\n')
            line += "\\n";
        else
            line += text[i];
    }
    return line;
}

void PressButton(HWND dialog, int id)
{
    // Posted, so that whatever the button starts runs in the dialog's own loop, not in the timer.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

// The window that the mouse reaches at a point of the dialog's client area, as the system's hit
// test finds it: the first visible, enabled control under the point that does not let the mouse
// through (static texts and group boxes answer HTTRANSPARENT), else the dialog itself.
HWND WindowUnderPoint(HWND dialog, int x, int y)
{
    POINT screen = {x, y};
    ClientToScreen(dialog, &screen);
    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr; control = GetWindow(control, GW_HWNDNEXT))
    {
        RECT area = {};
        GetWindowRect(control, &area);
        // The control's own flag: the dialog itself may be hidden (the host runs headless).
        const bool visible = (GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0;
        if (visible && IsWindowEnabled(control) && PtInRect(&area, screen) &&
            SendMessageA(control, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) != HTTRANSPARENT)
            return control;
    }
    return dialog;
}

void SendMouse(HWND dialog, HWND target, UINT message, WPARAM buttons, int x, int y)
{
    POINT point = {x, y};
    MapWindowPoints(dialog, target, &point, 1);
    // Posted, as the system posts mouse input.
    PostMessageA(target, message, buttons, MAKELPARAM(point.x, point.y));
}

// The keyboard's lParam of a key of the navigation block (an extended key), pressed or released.
LPARAM KeyData(int virtualKey, bool release)
{
    const LPARAM repeatCount = 1;
    const LPARAM scanCode = LPARAM(MapVirtualKeyA(UINT(virtualKey), MAPVK_VK_TO_VSC)) << 16;
    const LPARAM extendedKey = LPARAM(1) << 24;
    const LPARAM wasDownAndReleased = release ? LPARAM(0xC0000000u) : 0; // bits 30 and 31
    return repeatCount | scanCode | extendedKey | wasDownAndReleased;
}

void PressKey(HWND dialog, HWND control, int virtualKey, int presses)
{
    // The dialog manager's way to move the focus, as the Tab key does.
    SendMessageA(dialog, WM_NEXTDLGCTL, WPARAM(control), TRUE);
    for (int press = 0; press < presses; ++press)
    {
        // Posted to the focus, as the system posts keyboard input: the dialog's loop hands them on.
        PostMessageA(control, WM_KEYDOWN, WPARAM(virtualKey), KeyData(virtualKey, false));
        PostMessageA(control, WM_KEYUP, WPARAM(virtualKey), KeyData(virtualKey, true));
    }
}

std::string ClassName(HWND window)
{
    char name[64] = {0};
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool IsClass(HWND window, const char* className)
{
    return lstrcmpiA(ClassName(window).c_str(), className) == 0;
}

std::string ComboBoxEntry(HWND combo, LRESULT index)
{
    const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, WPARAM(index), 0);
    if (length == CB_ERR)
        return std::string();
    std::string entry(size_t(length) + 1, '\0');
    SendMessageA(combo, CB_GETLBTEXT, WPARAM(index), LPARAM(&entry[0]));
    entry.resize(size_t(length));
    return entry;
}

// The control of the dialog that has the keyboard focus, itself or in a window of its own (the
// edit box of a combo box); null when the focus is elsewhere or nowhere.
HWND FocusedControl(HWND dialog)
{
    HWND focus = GetFocus();
    if (focus == nullptr || !IsChild(dialog, focus))
        return nullptr;
    while (GetAncestor(focus, GA_PARENT) != dialog)
        focus = GetAncestor(focus, GA_PARENT);
    return focus;
}

ControlState DescribeState(HWND dialog, HWND control)
{
    ControlState state{};
    state.id = int(short(GetDlgCtrlID(control)));
    state.className = ClassName(control);
    // The control's own flag: the dialog itself may be hidden (the host runs headless).
    state.visible = (GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0;
    state.enabled = IsWindowEnabled(control) != FALSE;
    RECT area = {};
    GetWindowRect(control, &area);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
    state.left = area.left;
    state.top = area.top;
    state.right = area.right;
    state.bottom = area.bottom;
    state.isTrackbar = IsClass(control, TRACKBAR_CLASSA);
    state.position = state.isTrackbar ? int(SendMessageA(control, TBM_GETPOS, 0, 0)) : 0;
    state.isComboBox = IsClass(control, WC_COMBOBOXA);
    if (state.isComboBox)
    {
        const LRESULT count = SendMessageA(control, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i)
            state.entries.push_back(ComboBoxEntry(control, i));
        state.text = ComboBoxEntry(control, SendMessageA(control, CB_GETCURSEL, 0, 0));
    }
    else
        state.text = WindowText(control);
    state.focused = control == FocusedControl(dialog);
    return state;
}

DialogPixels CaptureClientArea(HWND dialog)
{
    RECT client = {};
    GetClientRect(dialog, &client);
    DialogPixels pixels;
    pixels.width = client.right;
    pixels.height = client.bottom;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.width;
    info.bmiHeader.biHeight = -pixels.height; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC window = GetDC(dialog);
    const HDC memory = CreateCompatibleDC(window);
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr)
    {
        const HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, pixels.width, pixels.height, window, 0, 0, SRCCOPY);
        GdiFlush();
        const uint8_t* bgrx = static_cast<const uint8_t*>(bits);
        pixels.rgb.resize(size_t(pixels.width) * pixels.height * 3);
        for (size_t i = 0; i < size_t(pixels.width) * pixels.height; ++i)
            for (size_t c = 0; c < 3; ++c)
                pixels.rgb[i * 3 + c] = bgrx[i * 4 + 2 - c];
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(dialog, window);
    return pixels;
}

void WritePng(const DialogPixels& pixels, const std::string& path)
{
    HostDocument image(pixels.width, pixels.height, 3, 1);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            for (int c = 0; c < 3; ++c)
                image.SetSample(x, y, c, pixels.rgb[(size_t(y) * pixels.width + x) * 3 + c]);
    WriteImageFile(image, path);
}

void PressDefaultButton(HWND dialog)
{
    const LRESULT defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    PressButton(dialog, HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK);
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows)
{
    if (IsWindowVisible(window) && IsDialogWindow(window))
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

BOOL CALLBACK CollectControlText(HWND control, LPARAM texts)
{
    const int id = GetDlgCtrlID(control);
    // Unnamed statics share the id -1 and say nothing a test could ask for by id.
    if (id != -1 && id != kMessageBoxTextId)
        (*reinterpret_cast<std::map<int, std::string>*>(texts))[id] = WindowText(control);
    return TRUE;
}
}

DialogAction DialogAction::SetTrackbar(int controlId, int position)
{
    return DialogAction{kSetTrackbar, controlId, position, "", 0, 0, 0, 0};
}

DialogAction DialogAction::Nudge(int controlId, int clicks)
{
    return DialogAction{kNudge, controlId, clicks, "", 0, 0, 0, 0};
}

DialogAction DialogAction::Choose(int controlId, const std::string& entry)
{
    return DialogAction{kChoose, controlId, 0, entry, 0, 0, 0, 0};
}

DialogAction DialogAction::Click(int controlId)
{
    return DialogAction{kClick, controlId, 0, "", 0, 0, 0, 0};
}

DialogAction DialogAction::Drag(int x0, int y0, int x1, int y1)
{
    return DialogAction{kDrag, 0, 0, "", x0, y0, x1, y1};
}

DialogAction DialogAction::PressMouse(int x, int y)
{
    return DialogAction{kPressMouse, 0, 0, "", x, y, x, y};
}

DialogAction DialogAction::PressKey(int controlId, int virtualKey, int presses)
{
    return DialogAction{kPressKey, controlId, presses, "", 0, 0, 0, 0, virtualKey};
}

std::string DescribeControl(const ControlState& control)
{
    std::string line = "control " + std::to_string(control.id) + " " + control.className +
                       (control.visible ? " visible" : " hidden") + (control.enabled ? " enabled" : " disabled") +
                       " rect=" + std::to_string(control.left) + "," + std::to_string(control.top) + "," +
                       std::to_string(control.right) + "," + std::to_string(control.bottom);
    if (control.isTrackbar)
        line += " position=" + std::to_string(control.position);
    line += " text=\"" + OneLine(control.text) + "\"";
    if (control.isComboBox)
    {
        line += " entries=";
        for (size_t i = 0; i < control.entries.size(); ++i)
            line += (i ? "|\"" : "\"") + OneLine(control.entries[i]) + "\"";
    }
    return line;
}

std::string DescribeFocus(const std::vector<ControlState>& controls)
{
    const auto focused =
        std::find_if(controls.begin(), controls.end(), [](const ControlState& control) { return control.focused; });
    return "focus " + (focused == controls.end() ? std::string("none") : std::to_string(focused->id));
}

uint32_t DialogPixels::At(int x, int y) const
{
    const uint8_t* pixel = &rgb[(size_t(y) * width + x) * 3];
    return uint32_t(pixel[0]) << 16 | uint32_t(pixel[1]) << 8 | pixel[2];
}

DialogDriver::DialogDriver() : timer_(0), previous_(activeDriver)
{
    activeDriver = this;
    timer_ = SetTimer(nullptr, 0, kTickMilliseconds, OnTimer);
}

DialogDriver::~DialogDriver()
{
    KillTimer(nullptr, timer_);
    activeDriver = previous_;
}

void DialogDriver::SetScript(const DialogScript& script)
{
    script_ = script;
    filterDialogMet_ = false;
    controls_.clear();
    pixels_ = DialogPixels();
    captionScriptUsed_.assign(script.captionScripts.size(), false);
}

void DialogDriver::Tick()
{
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, LPARAM(&windows));
    // Forget closed windows: Windows may give their handles to new ones.
    const auto closed = [](void* window) { return !IsWindow(HWND(window)); };
    for (auto it = handled_.begin(); it != handled_.end();)
        it = closed(*it) ? handled_.erase(it) : std::next(it);
    openOrder_.erase(std::remove_if(openOrder_.begin(), openOrder_.end(), closed), openOrder_.end());
    drives_.erase(
        std::remove_if(drives_.begin(), drives_.end(), [&](const Drive& drive) { return closed(drive.window); }),
        drives_.end());

    for (HWND window : windows)
        if (handled_.insert(window).second)
        {
            openOrder_.push_back(window);
            Meet(window);
        }

    if (inStep_ || openOrder_.empty())
        return;
    for (Drive& drive : drives_)
        if (drive.window == openOrder_.back() && drive.next < drive.steps.size())
        {
            // A step may run a modal loop of its own; the timer keeps meeting new windows
            // meanwhile, but starts no second step.
            inStep_ = true;
            DoStep(drive.window, drive.steps[drive.next++]);
            inStep_ = false;
            return;
        }
}

void DialogDriver::Meet(void* window)
{
    const HWND dialog = HWND(window);
    if (GetDlgItem(dialog, kMessageBoxTextId) != nullptr)
    {
        Capture(window, true);
        PressDefaultButton(dialog);
        return;
    }
    if (script_.driveFilterDialog && !filterDialogMet_ && GetDlgItem(dialog, kFilterDialogVersionTextId) != nullptr)
    {
        filterDialogMet_ = true;
        Drive drive{window, {}, 0};
        for (const DialogAction& action : script_.actions)
            drive.steps.push_back(Step{Step::kAction, action, 0});
        if (script_.dumpControls || script_.capturePixels || !script_.screenshotFile.empty())
            drive.steps.push_back(Step{Step::kInspect, DialogAction(), 0});
        drive.steps.push_back(Step{Step::kPress, DialogAction(), script_.cancel ? IDCANCEL : IDOK});
        drives_.push_back(drive);
        return;
    }
    Capture(window, false);
    const CaptionScript* script = TakeCaptionScript(captured_.back().caption);
    if (script == nullptr)
    {
        PressDefaultButton(dialog);
        return;
    }
    Drive drive{window, {}, 0};
    for (int id : script->pressIds)
        drive.steps.push_back(Step{Step::kPress, DialogAction(), id});
    drive.steps.push_back(Step{Step::kPressDefault, DialogAction(), 0});
    drives_.push_back(drive);
}

const CaptionScript* DialogDriver::TakeCaptionScript(const std::string& caption)
{
    for (size_t i = 0; i < script_.captionScripts.size(); ++i)
        if (!captionScriptUsed_[i] && script_.captionScripts[i].caption == caption)
        {
            captionScriptUsed_[i] = true;
            return &script_.captionScripts[i];
        }
    return nullptr;
}

void DialogDriver::Capture(void* window, bool messageBox)
{
    const HWND dialog = HWND(window);
    CapturedWindow captured{
        messageBox, WindowText(dialog), messageBox ? WindowText(GetDlgItem(dialog, kMessageBoxTextId)) : "", {}};
    EnumChildWindows(dialog, CollectControlText, LPARAM(&captured.controlTexts));
    if (messageBox)
        std::fprintf(stderr, "message box [%s]: %s\n", captured.caption.c_str(), OneLine(captured.text).c_str());
    else
        std::fprintf(stderr, "dialog [%s]\n", captured.caption.c_str());
    std::fflush(stderr);
    captured_.push_back(captured);
}

void DialogDriver::DoStep(void* window, const Step& step)
{
    const HWND dialog = HWND(window);
    switch (step.kind)
    {
    case Step::kPressDefault:
        PressDefaultButton(dialog);
        break;
    case Step::kPress:
        // OK and Cancel are pressed even without a button: a dialog understands them anyway.
        if (GetDlgItem(dialog, step.controlId) == nullptr && step.controlId > IDCANCEL)
            ScriptError(window, "has no control " + std::to_string(step.controlId));
        else
            PressButton(dialog, step.controlId);
        break;
    case Step::kInspect:
        Inspect(window);
        break;
    case Step::kAction:
        DoAction(window, step.action);
        break;
    }
}

void DialogDriver::DoAction(void* window, const DialogAction& action)
{
    const HWND dialog = HWND(window);
    if (action.kind == DialogAction::kDrag || action.kind == DialogAction::kPressMouse)
    {
        // The window pressed takes the mouse capture (a pane's drag, a trackbar's thumb): the move
        // and the release go to it too.
        const HWND target = WindowUnderPoint(dialog, action.x0, action.y0);
        SendMouse(dialog, target, WM_LBUTTONDOWN, MK_LBUTTON, action.x0, action.y0);
        if (action.kind == DialogAction::kPressMouse)
            return;
        SendMouse(dialog, target, WM_MOUSEMOVE, MK_LBUTTON, action.x1, action.y1);
        SendMouse(dialog, target, WM_LBUTTONUP, 0, action.x1, action.y1);
        return;
    }
    const HWND control = GetDlgItem(dialog, action.controlId);
    if (control == nullptr)
        return ScriptError(window, "has no control " + std::to_string(action.controlId));
    if (!IsWindowEnabled(control))
        return ScriptError(window, "has control " + std::to_string(action.controlId) + " disabled");
    switch (action.kind)
    {
    case DialogAction::kSetTrackbar:
        SendMessageA(control, TBM_SETPOS, TRUE, action.value);
        SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, action.value), LPARAM(control));
        break;
    case DialogAction::kNudge:
    {
        // The up arrow moves the position towards the range's maximum, whichever end that is.
        int minimum = 0;
        int maximum = 0;
        SendMessageA(control, UDM_GETRANGE32, WPARAM(&minimum), LPARAM(&maximum));
        const int upDelta = maximum >= minimum ? 1 : -1;
        for (int click = 0; click < std::abs(action.value); ++click)
        {
            NMUPDOWN arrows = {};
            arrows.hdr.hwndFrom = control;
            arrows.hdr.idFrom = UINT_PTR(action.controlId);
            arrows.hdr.code = UINT(UDN_DELTAPOS);
            arrows.iPos = int(SendMessageA(control, UDM_GETPOS32, 0, 0));
            arrows.iDelta = action.value > 0 ? upDelta : -upDelta;
            SendMessageA(dialog, WM_NOTIFY, WPARAM(action.controlId), LPARAM(&arrows));
        }
        break;
    }
    case DialogAction::kChoose:
    {
        const LRESULT index = SendMessageA(control, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(action.text.c_str()));
        if (index == CB_ERR)
            return ScriptError(window,
                               "has no entry \"" + action.text + "\" in control " + std::to_string(action.controlId));
        SendMessageA(control, CB_SETCURSEL, WPARAM(index), 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(action.controlId, CBN_SELCHANGE), LPARAM(control));
        break;
    }
    case DialogAction::kClick:
        // The button's own click: it changes its state (a check box) and tells the dialog.
        PostMessageA(control, BM_CLICK, 0, 0);
        break;
    case DialogAction::kPressKey:
        PressKey(dialog, control, action.virtualKey, action.value);
        break;
    default:
        break;
    }
}

void DialogDriver::Inspect(void* window)
{
    const HWND dialog = HWND(window);
    // A person reads the dialog in front of them. Another program's window may have taken the
    // activation meanwhile, and with it this thread's keyboard focus; activated again, the dialog
    // gives the focus back to the control that had it.
    if (GetActiveWindow() != dialog)
        SetActiveWindow(dialog);
    UpdateWindow(dialog);
    controls_.clear();
    // The dialog's own controls in their order, without the parts of a combo box.
    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr; control = GetWindow(control, GW_HWNDNEXT))
        controls_.push_back(DescribeState(dialog, control));
    if (script_.dumpControls)
    {
        for (const ControlState& control : controls_)
            std::fprintf(stderr, "%s\n", DescribeControl(control).c_str());
        std::fprintf(stderr, "%s\n", DescribeFocus(controls_).c_str());
        std::fflush(stderr);
    }
    if (script_.capturePixels || !script_.screenshotFile.empty())
        pixels_ = CaptureClientArea(dialog);
    if (!script_.screenshotFile.empty())
    {
        try
        {
            WritePng(pixels_, script_.screenshotFile);
        }
        catch (const HostError& error)
        {
            ScriptError(window, "could not be written to " + script_.screenshotFile + ": " + error.what());
        }
    }
}

void DialogDriver::ScriptError(void* window, const std::string& what)
{
    scriptErrors_.push_back("the dialog \"" + WindowText(HWND(window)) + "\" " + what);
    std::fprintf(stderr, "dialog script: %s\n", scriptErrors_.back().c_str());
    std::fflush(stderr);
}
