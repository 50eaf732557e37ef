#include "DialogDriver.h"

#include <windows.h>
#include <commctrl.h>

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
}

DialogDriver::DialogDriver() : timer_(0)
{
    activeDriver = this;
    timer_ = SetTimer(nullptr, 0, kTickMilliseconds, OnTimer);
}

DialogDriver::~DialogDriver()
{
    KillTimer(nullptr, timer_);
    activeDriver = nullptr;
}

void DialogDriver::SetScript(const DialogScript& script)
{
    script_ = script;
    filterDialog_ = nullptr;
    nextStep_ = 0;
}

bool DialogDriver::ScriptFinished() const
{
    return !script_.driveFilterDialog || nextStep_ > script_.moves.size();
}

void DialogDriver::Tick()
{
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, LPARAM(&windows));
    // Forget closed windows: Windows may give their handles to new ones.
    for (auto it = handled_.begin(); it != handled_.end();)
        it = IsWindow(HWND(*it)) ? std::next(it) : handled_.erase(it);
    for (HWND window : windows)
        if (handled_.insert(window).second)
            Handle(window);
    if (filterDialog_ != nullptr && IsWindow(HWND(filterDialog_)) && !inStep_ && !ScriptFinished())
        DoNextStep();
}

void DialogDriver::Handle(void* window)
{
    const HWND dialog = HWND(window);
    if (GetDlgItem(dialog, kMessageBoxTextId) != nullptr)
        Capture(window, true);
    else if (script_.driveFilterDialog && filterDialog_ == nullptr && nextStep_ == 0 &&
             GetDlgItem(dialog, kFilterDialogVersionTextId) != nullptr)
        filterDialog_ = window;
    else
        Capture(window, false);
}

void DialogDriver::Capture(void* window, bool messageBox)
{
    const HWND dialog = HWND(window);
    CapturedWindow captured{messageBox, WindowText(dialog),
                            messageBox ? WindowText(GetDlgItem(dialog, kMessageBoxTextId)) : ""};
    if (messageBox)
        std::fprintf(stderr, "message box [%s]: %s\n", captured.caption.c_str(),
                     OneLine(captured.text).c_str());
    else
        std::fprintf(stderr, "dialog [%s]\n", captured.caption.c_str());
    std::fflush(stderr);
    captured_.push_back(captured);
    PressDefaultButton(dialog);
}

void DialogDriver::DoNextStep()
{
    // A step may run a modal loop of its own (a message box raised by the dialog); the timer
    // keeps closing other windows meanwhile, but starts no second step.
    inStep_ = true;
    const size_t step = nextStep_++;
    if (step < script_.moves.size())
        MoveTrackbar(script_.moves[step]);
    else
        PressButton(HWND(filterDialog_), script_.cancel ? IDCANCEL : IDOK);
    inStep_ = false;
}

void DialogDriver::MoveTrackbar(const TrackbarMove& move)
{
    const HWND dialog = HWND(filterDialog_);
    const HWND trackbar = GetDlgItem(dialog, move.controlId);
    if (trackbar == nullptr)
    {
        scriptErrors_.push_back("the filter dialog has no control " + std::to_string(move.controlId));
        std::fprintf(stderr, "dialog script: %s\n", scriptErrors_.back().c_str());
        return;
    }
    SendMessageA(trackbar, TBM_SETPOS, TRUE, move.position);
    SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, move.position), LPARAM(trackbar));
}
