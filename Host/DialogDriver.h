#ifndef DIALOGDRIVER_H
#define DIALOGDRIVER_H

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// One thing a person does in the filter dialog, sent as the real control or the mouse sends
// it.
struct DialogAction
{
    enum Kind
    {
        kSetTrackbar, // drags trackbar controlId to value (TBM_SETPOS, then WM_HSCROLL)
        kNudge,       // clicks the up arrow of up-down controlId value times (down for a negative
                      // value): UDN_DELTAPOS through WM_NOTIFY with the arrow's delta
        kChoose,      // chooses the entry `text` of combo box controlId (with CBN_SELCHANGE)
        kClick,       // clicks button controlId (refused while it is disabled)
        kDrag,        // drags the mouse from (x0, y0) to (x1, y1), dialog client coordinates
        kPressMouse,  // presses the left button at (x0, y0) and keeps it held
        kPressKey     // gives controlId the keyboard focus and presses virtualKey value times
    };

    Kind kind = kClick;
    int controlId = 0;
    int value = 0;
    std::string text;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int virtualKey = 0;

    static DialogAction SetTrackbar(int controlId, int position);
    static DialogAction Nudge(int controlId, int clicks);
    static DialogAction Choose(int controlId, const std::string& entry);
    static DialogAction Click(int controlId);
    static DialogAction Drag(int x0, int y0, int x1, int y1);
    static DialogAction PressMouse(int x, int y);
    // Each press is a key down and a key up through the dialog's message loop, as a keyboard sends
    // them to the control that has the focus.
    static DialogAction PressKey(int controlId, int virtualKey, int presses);
};

// Buttons to press, in order, in the first dialog that opens with this caption.
struct CaptionScript
{
    std::string caption;
    std::vector<int> pressIds;
};

// What the driver does with the windows a filter opens. The filter dialog (the dialog that carries
// the version text, control 100) gets its actions in order; then, when asked, its controls are
// dumped and its client area captured; then OK (or Cancel). A dialog with a scripted caption gets
// its buttons pressed in order. Every window that is still open after its script, and every other
// one, is closed with its default button.
struct DialogScript
{
    bool driveFilterDialog = false;
    std::vector<DialogAction> actions;
    bool cancel = false;
    bool dumpControls = false;  // write one line per control and the focus on standard error
    bool capturePixels = false; // keep the client area's pixels (FilterDialogPixels)
    std::string screenshotFile; // and write them into this PNG file
    std::vector<CaptionScript> captionScripts;
};

// A message box or dialog that the driver met on the user's behalf (the driven filter dialog
// is not one of them).
struct CapturedWindow
{
    bool messageBox;
    std::string caption;
    std::string text;                        // the message of a message box; empty for a dialog
    std::map<int, std::string> controlTexts; // texts of the child controls by id, when it opened
};

// One control of the filter dialog as a person sees it.
struct ControlState
{
    int id;
    std::string className;
    bool visible;
    bool enabled;
    int left, top, right, bottom; // in the dialog's client coordinates
    bool isTrackbar;
    int position;     // of a trackbar
    std::string text; // a combo box: its selected entry
    bool isComboBox;
    std::vector<std::string> entries; // of a combo box
    bool focused;                     // has the keyboard focus, itself or in a part (a combo box's edit box)
};

// "control ID CLASS visible|hidden enabled|disabled rect=L,T,R,B[ position=P] text="TEXT"" and,
// for a combo box, " entries="A"|"B"" after the text.
std::string DescribeControl(const ControlState& control);
// "focus ID" for the control that has the keyboard focus, "focus none" when no control has it.
std::string DescribeFocus(const std::vector<ControlState>& controls);

// The client area of a dialog: 8-bit RGB, rows top down.
struct DialogPixels
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    // The pixel at (x, y) as 0xRRGGBB.
    uint32_t At(int x, int y) const;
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
    // Steps of the script that could not be done (a control the dialog does not have, a
    // disabled button, an entry a list does not hold).
    const std::vector<std::string>& ScriptErrors() const { return scriptErrors_; }
    // The filter dialog's controls and pixels after its actions, when the script asked.
    const std::vector<ControlState>& FilterDialogControls() const { return controls_; }
    const DialogPixels& FilterDialogPixels() const { return pixels_; }

    // One look at the thread's windows (what the timer does).
    void Tick();

private:
    struct Step
    {
        enum Kind
        {
            kAction,
            kInspect,
            kPress,
            kPressDefault
        } kind = kAction;
        DialogAction action;
        int controlId = 0;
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
    void DoAction(void* window, const DialogAction& action);
    void Inspect(void* window);
    // Notes a step that could not be done.
    void ScriptError(void* window, const std::string& what);

    uintptr_t timer_;
    DialogDriver* previous_; // the driver of an enclosing host, active again when this one ends
    DialogScript script_;
    bool filterDialogMet_ = false;
    std::vector<bool> captionScriptUsed_;
    bool inStep_ = false;
    std::set<void*> handled_;
    std::vector<void*> openOrder_;
    std::vector<Drive> drives_;
    std::vector<CapturedWindow> captured_;
    std::vector<std::string> scriptErrors_;
    std::vector<ControlState> controls_;
    DialogPixels pixels_;
};

#endif
