#include "DialogDriver.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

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
    drives_.erase(std::remove_if(drives_.begin(), drives_.end(),
                                 [&](const Drive& drive) { return closed(drive.window); }),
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
    if (script_.driveFilterDialog && !filterDialogMet_ &&
        GetDlgItem(dialog, kFilterDialogVersionTextId) != nullptr)
    {
        filterDialogMet_ = true;
        Drive drive{window, {}, 0};
        for (const TrackbarMove& move : script_.moves)
            drive.steps.push_back(Step{Step::kMoveTrackbar, move.controlId, move.position});
        drive.steps.push_back(Step{Step::kPress, script_.cancel ? IDCANCEL : IDOK, 0});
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
        drive.steps.push_back(Step{Step::kPress, id, 0});
    drive.steps.push_back(Step{Step::kPressDefault, 0, 0});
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
    CapturedWindow captured{messageBox, WindowText(dialog),
                            messageBox ? WindowText(GetDlgItem(dialog, kMessageBoxTextId)) : "", {}};
    EnumChildWindows(dialog, CollectControlText, LPARAM(&captured.controlTexts));
    if (messageBox)
        std::fprintf(stderr, "message box [%s]: %s\n", captured.caption.c_str(),
                     OneLine(captured.text).c_str());
    else
        std::fprintf(stderr, "dialog [%s]\n", captured.caption.c_str());
    std::fflush(stderr);
    captured_.push_back(captured);
}

void DialogDriver::DoStep(void* window, const Step& step)
{
    const HWND dialog = HWND(window);
    if (step.kind == Step::kPressDefault)
    {
        PressDefaultButton(dialog);
        return;
    }
    const HWND control = GetDlgItem(dialog, step.controlId);
    if (control == nullptr && (step.kind == Step::kMoveTrackbar || step.controlId > IDCANCEL))
    {
        // OK and Cancel are pressed even without a button: a dialog understands them anyway.
        scriptErrors_.push_back("the dialog \"" + WindowText(dialog) + "\" has no control " +
                                std::to_string(step.controlId));
        std::fprintf(stderr, "dialog script: %s\n", scriptErrors_.back().c_str());
        return;
    }
    if (step.kind == Step::kPress)
        PressButton(dialog, step.controlId);
    else
    {
        SendMessageA(control, TBM_SETPOS, TRUE, step.position);
        SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, step.position), LPARAM(control));
    }
}
