#ifndef XPSPLUGINDIALOG_H
#define XPSPLUGINDIALOG_H

#include <functional>
#include <string>
#include <vector>

#include <boost/scoped_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "XAssert.h"
#include "XDialog.h"
#include "XPSProxy.h"
#include "XPSSettingNotification.h"
#include "XPointerManager.h"

class XDialogSlider;
class XPSAlgorithm;
class XSelfDescriber;

// The dialog every filter shows before it processes the image: preview panes of the image
// before and after the filter, zoom buttons with the zoom text, settings made of a
// trackbar, a read-only number box and up-down arrows, OK, Cancel and the version line.
// The base owns the panes, zooming, panning by mouse drag, the mouse pointer, the number
// texts and the modal run on a clone of the filter's parameters; a product supplies the
// dialog resource, the message routing, its settings and the recomputation of the result
// pane (pane 0).
class XPSPluginDialog : public XDialog
{
public:
    // The controls every filter dialog has.
    enum SharedControl
    {
        kOKButton = 1,
        kCancelButton = 2,
        kOriginalPanePlaceholder = 3,
        kZoomText = 4,
        kZoomInButton = 5,
        kZoomOutButton = 6,
        kResultPanePlaceholder = 13,
        kVersionLine = 100
    };

    // Trackbars of the settings run from 0 to 1000 and move by 10 per nudge.
    static const int kSliderMaximum = 1000;
    static const int kNudgeStep = 10;
    // Their ticks stand every 100 positions; a page moves them by 100 unless a product says otherwise.
    static const int kSliderTicFrequency = 100;
    static const int kSliderPageSize = 100;

    XPSPluginDialog();
    // Ends a drag still in progress before the pointer manager goes.
    ~XPSPluginDialog() override;

    // Keeps the algorithm, edits a clone of the parameters in the modal run, raises what a
    // handler raised inside the run once the run is over, and answers true for OK. A drag
    // still in progress when the run ends (OK by the keyboard while the button is held, a
    // failure during the drag) is ended first.
    bool RunWithParameters(boost::shared_ptr<XPSAlgorithm> algorithm, boost::shared_ptr<XSelfDescriber> parameters);
    // The edited clone; empty before the run.
    boost::shared_ptr<XSelfDescriber> GetParameters() const;
    // The Start's algorithm; an assertion failure before the run.
    XPSAlgorithm& GetAlgorithm() const
    {
        XASSERT(algorithm);
        return *algorithm;
    }

    // The base's part of WM_INITDIALOG: stores the window, writes the version line, creates
    // the panes, sets the zoom buttons and the hover pointer. Every product's OnInitDialog
    // calls it first.
    void InitDialog(HWND window, POINT point);
    void RefreshVersionLine();

    // The first pane whose display rectangle holds the point (edges included), or null.
    XPSProxy* FindProxyAt(POINT point);
    bool IsOverProxy(POINT point);

    // Paints every pane in order.
    virtual void Paint();
    virtual void OnInitDialog(HWND window, POINT point) = 0;
    // False: the base handles no command itself (see HandleSharedCommand).
    virtual bool OnCommand(int controlId);
    virtual void UpdateZoomButtons();
    virtual void ShowZoomText();
    virtual void OnMouseDown(POINT point);
    virtual void OnMouseMove(POINT point);
    virtual void OnMouseUp();
    virtual int GetZoomLevel();
    virtual int GetProxyZoomLevel(std::size_t index);
    // 2^level x 100, truncated.
    virtual int GetZoomPercent(std::size_t index);
    virtual std::string GetZoomText();
    virtual std::string FormatZoomText(std::size_t index);
    virtual void ZoomIn();
    virtual void ZoomOut();
    virtual bool CanZoomIn();
    virtual bool CanZoomOut();
    // Moves the trackbar by steps x 10 and answers its position; a move that would leave
    // 0..1000 is refused whole.
    virtual int NudgeSlider(XDialogSlider& slider, int editId, int steps);
    virtual void SetItemInt(int controlId, int value);
    virtual void SetItemFloat(int controlId, float value);
    virtual void CreateProxies() = 0;
    // Shows the panes, with the result pane computed anew when asked.
    virtual void UpdateResultProxy(bool recompute) = 0;
    virtual void RedrawProxies();
    // Whether the result pane is recomputed during a drag or a trackbar movement.
    virtual bool IsLivePreview() = 0;

protected:
    // The messages whose handling is the same in every product: painting, the pointer,
    // initialisation, commands (notification code 0) and the mouse. Products handle
    // WM_NOTIFY and WM_HSCROLL themselves and hand everything else here.
    INT_PTR RouteSharedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // A product's routing: WM_NOTIFY, read as a setting notification, to onNotify and WM_HSCROLL to
    // onTrackbarScroll with the trackbar's window (0 for both), every other message to
    // RouteSharedMessage. A keyboard move sends no NM_RELEASEDCAPTURE: the TB_ENDTRACK that ends it
    // reaches onNotify as the end of the trackbar's movement, after onTrackbarScroll, so that the
    // result pane is recomputed once per key press as after a mouse release.
    INT_PTR RouteSettingMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                const std::function<void(const XPSSettingNotification&)>& onNotify,
                                const std::function<void(HWND)>& onTrackbarScroll);
    // A setting's trackbar over 0 ... 1000 with ticks every 100, the page size given, no buddy.
    void SetupSettingSlider(XDialogSlider& slider, HWND window, int controlId, int pageSize = kSliderPageSize);
    // OK and Cancel end the dialog (true); "+" and "-" zoom when they can (false, as every
    // other id).
    bool HandleSharedCommand(int controlId);
    // Sizes the pane vector and sets each pane over its placeholder control, showing the
    // whole image centred on the filter rectangle at 100%.
    void CreateProxiesOver(const std::vector<int>& placeholderIds);

    std::vector<XPSProxy>& GetProxies();
    XSelfDescriber& GetEditedParameters() const;

private:
    class DragEnder;

    void RedrawAndUpdate();
    // Disables a zoom button at its limit; when it has the keyboard focus, the focus goes to
    // the other zoom button first.
    void DisableZoomButton(int buttonId, int otherButtonId);
    void SetHoverPointer(POINT point);
    void EndDrag();
    // Whether the scroll notification comes from a movement by the mouse (see trackbarHeldByMouse).
    bool IsScrolledByMouse(HWND trackbar);

    std::vector<XPSProxy> proxies;
    boost::shared_ptr<XPSAlgorithm> algorithm;
    boost::shared_ptr<XSelfDescriber> parameters;
    XPointerManager pointerManager;
    // Declared after the manager, so that a drag never outlives it.
    boost::scoped_ptr<XPointerManager::XDraggingPointerAction> drag;
    // The trackbar that held the mouse capture at the last scroll notification, else null. A
    // trackbar ends a mouse movement with TB_ENDTRACK while it holds the capture and, when letting
    // the capture go, may send TB_ENDTRACK once more before its NM_RELEASEDCAPTURE; neither ends a
    // keyboard move.
    HWND trackbarHeldByMouse;
};

// The plug-in's product name + " - version " + version + suffix.
std::string ProductVersionLine();

// Numbers as the dialogs show them: fixed notation with one digit after the point for
// floats (0.0204 gives "0.0"), plain decimal for ints.
std::string IntToDialogText(int value);
std::string FloatToDialogText(float value);

#endif
