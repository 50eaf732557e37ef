#ifndef DIALOGDRIVER_H
#define DIALOGDRIVER_H

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// A trackbar of the filter dialog moved to a position, as a user would drag it.
struct TrackbarMove
{
    int controlId;
    int position;
};

// Buttons to press, in order, in the first dialog that opens with this caption.
struct CaptionScript
{
    std::string caption;
    std::vector<int> pressIds;
};

// What the driver does with the windows a filter opens. The filter dialog (the dialog that carries
// the version text, control 100) gets its trackbars moved in order, then OK (or Cancel). A dialog
// with a scripted caption gets its buttons pressed in order. Every window that is still open after
// its script, and every other one, is closed with its default button.
struct DialogScript
{
    bool driveFilterDialog = false;
    std::vector<TrackbarMove> moves;
    bool cancel = false;
    std::vector<CaptionScript> captionScripts;
};

// A message box or dialog that the driver met on the user's behalf (the driven filter dialog
// is not one of them).
struct CapturedWindow
{
    bool messageBox;
    std::string caption;
    std::string text;  // the message of a message box; empty for a dialog
    std::map<int, std::string> controlTexts;  // texts of the child controls by id, when it opened
};

// Stands in for the person at the host when the host runs headless. While it lives (the newest
// of several acts), a timer on the host's thread looks at the thread's dialog windows whenever a
// modal loop runs. Every window
// it meets besides the filter dialog is recorded and reported on standard error as
// "message box [CAPTION]: TEXT" or "dialog [CAPTION]" (line breaks of the text written as \n).
// Scripted steps run one per tick, and only in the newest open window, so that a step never
// lands in a dialog that waits for a message box of its own.
class DialogDriver
{
public:
    DialogDriver();
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // Starts a new script; windows met so far stay handled.
    void SetScript(const DialogScript& script);

    const std::vector<CapturedWindow>& Captured() const { return captured_; }
    // Steps of the script that could not be done (a control the dialog does not have).
    const std::vector<std::string>& ScriptErrors() const { return scriptErrors_; }

    // One look at the thread's windows (what the timer does).
    void Tick();

private:
    struct Step
    {
        enum Kind { kMoveTrackbar, kPress, kPressDefault } kind;
        int controlId;
        int position;
    };
    struct Drive
    {
        void* window;
        std::vector<Step> steps;
        size_t next;
    };

    void Meet(void* window);
    void Capture(void* window, bool messageBox);
    const CaptionScript* TakeCaptionScript(const std::string& caption);
    void DoStep(void* window, const Step& step);

    uintptr_t timer_;
    DialogDriver* previous_;  // the driver of an enclosing host, active again when this one ends
    DialogScript script_;
    bool filterDialogMet_ = false;
    std::vector<bool> captionScriptUsed_;
    bool inStep_ = false;
    std::set<void*> handled_;
    std::vector<void*> openOrder_;
    std::vector<Drive> drives_;
    std::vector<CapturedWindow> captured_;
    std::vector<std::string> scriptErrors_;
};

#endif
