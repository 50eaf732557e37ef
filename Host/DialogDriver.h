#ifndef DIALOGDRIVER_H
#define DIALOGDRIVER_H

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// A trackbar of the filter dialog moved to a position, as a user would drag it.
struct TrackbarMove
{
    int controlId;
    int position;
};

// What the driver does with the filter dialog (the dialog that carries the version text,
// control 100): move its trackbars in order, then press OK (or Cancel).
struct DialogScript
{
    bool driveFilterDialog = false;
    std::vector<TrackbarMove> moves;
    bool cancel = false;
};

// A message box or dialog that the driver closed on the user's behalf.
struct CapturedWindow
{
    bool messageBox;
    std::string caption;
    std::string text;  // the message of a message box; empty for a dialog
};

// Stands in for the person at the host when the host runs headless. While it lives, a timer on
// the host's thread looks at the thread's dialog windows whenever a modal loop runs: the filter
// dialog is driven by the script; every other message box and dialog is recorded, reported on
// standard error as "message box [CAPTION]: TEXT" or "dialog [CAPTION]" (line breaks of the text
// written as \n) and closed with its default button.
class DialogDriver
{
public:
    DialogDriver();
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // Starts a new script; windows handled so far stay handled.
    void SetScript(const DialogScript& script);

    const std::vector<CapturedWindow>& Captured() const { return captured_; }
    // Steps of the script that could not be done (a control the dialog does not have).
    const std::vector<std::string>& ScriptErrors() const { return scriptErrors_; }
    bool ScriptFinished() const;

    // One look at the thread's windows (what the timer does).
    void Tick();

private:
    void Handle(void* window);
    void Capture(void* window, bool messageBox);
    void DoNextStep();
    void MoveTrackbar(const TrackbarMove& move);

    uintptr_t timer_;
    DialogScript script_;
    void* filterDialog_ = nullptr;
    size_t nextStep_ = 0;
    bool inStep_ = false;
    std::set<void*> handled_;
    std::vector<CapturedWindow> captured_;
    std::vector<std::string> scriptErrors_;
};

#endif
