/*
 * Implements the part every filter dialog shares: preview panes over placeholder controls, zooming
 * all panes by the same step, panning by dragging a pane, the hover pointer and number texts.
 * Messages arrive through a product's routing into RouteSettingMessage or RouteSharedMessage,
 * which call the handlers here. Each change of view ends in the product's UpdateResultProxy and a
 * repaint. The modal run edits the object returned by the parameters' Clone, and the drag object
 * in its scoped pointer is ended whenever the run is left or the dialog goes.
 */
#include "XPSPluginDialog.h"

#include <cmath>
#include <sstream>

#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>

#include "XAssert.h"
#include "XDialogItem.h"
#include "XDialogSlider.h"
#include "XPSAlgorithm.h"
#include "XPSGetStuffFromFilterRecord.h"
#include "XPSPlugin.h"
#include "XSelfDescriber.h"

namespace
{
POINT PointOf(LPARAM lParam)
{
    // GET_X_LPARAM and GET_Y_LPARAM keep the sign, so points left of or above the client area come
    // out negative.
    const POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return point;
}

template <class Number>
std::string DialogText(Number value)
{
    std::ostringstream text;
    // Fixed notation with precision 1 rounds floats to one decimal, so 2.46f gives "2.5"; ints
    // print unchanged.
    text.setf(std::ios::fixed, std::ios::floatfield);
    text.precision(1);
    text << value;
    return text.str();
}

// BeginPaint and EndPaint around the drawing, also when a pane fails to draw.
class PaintScope
{
public:
    // Members are built in declaration order, so paint exists before BeginPaint fills it for
    // context.
    explicit PaintScope(HWND window) : window(window), context(BeginPaint(window, &paint)) {}
    ~PaintScope() { EndPaint(window, &paint); }
    HDC GetContext() const { return context; }

private:
    PaintScope(const PaintScope&);
    PaintScope& operator=(const PaintScope&);

    HWND window;
    PAINTSTRUCT paint;
    HDC context;
};
}

// Ends a drag still in progress when the modal run is left, normally or by a failure.
class XPSPluginDialog::DragEnder
{
public:
    explicit DragEnder(XPSPluginDialog& dialog) : dialog(dialog) {}
    ~DragEnder() { dialog.EndDrag(); }

private:
    DragEnder(const DragEnder&);
    DragEnder& operator=(const DragEnder&);

    XPSPluginDialog& dialog;
};

XPSPluginDialog::XPSPluginDialog() : trackbarHeldByMouse(0)
{
}

XPSPluginDialog::~XPSPluginDialog()
{
    EndDrag();
}

bool XPSPluginDialog::RunWithParameters(boost::shared_ptr<XPSAlgorithm> startAlgorithm,
                                        boost::shared_ptr<XSelfDescriber> startParameters)
{
    algorithm = startAlgorithm;
    // The dialog works on the object Clone returns; after OK the caller fetches it with
    // GetParameters.
    parameters = startParameters->Clone();
    // Declared before the run, so its destructor ends any drag after a normal return and also when
    // RunAndRethrow throws.
    const DragEnder dragEnder(*this);
    return RunAndRethrow();
}

boost::shared_ptr<XSelfDescriber> XPSPluginDialog::GetParameters() const
{
    return parameters;
}

XSelfDescriber& XPSPluginDialog::GetEditedParameters() const
{
    XASSERT(parameters);
    return *parameters;
}

std::vector<XPSProxy>& XPSPluginDialog::GetProxies()
{
    return proxies;
}

void XPSPluginDialog::InitDialog(HWND window, POINT point)
{
    SetWindow(window);
    RefreshVersionLine();
    CreateProxies();
    UpdateZoomButtons();
    SetHoverPointer(point);
}

void XPSPluginDialog::RefreshVersionLine()
{
    SetItemText(kVersionLine, ProductVersionLine());
}

void XPSPluginDialog::CreateProxiesOver(const std::vector<int>& placeholderIds)
{
    // assign replaces any earlier panes; pane i lies over the control placeholderIds[i].
    proxies.assign(placeholderIds.size(), XPSProxy());
    for (std::size_t i = 0; i < placeholderIds.size(); ++i)
    {
        proxies[i].SetDisplayRect(XDialogItemRectInDialog(GetWindow(), placeholderIds[i]));
        proxies[i].SetImageRect(XPSGetStuffFromFilterRecord::GetImageRect());
        // Level 0 is 100 percent, since GetZoomPercent computes 100 x 2^level.
        proxies[i].SetZoomLevelClamped(0);
    }
}

XPSProxy* XPSPluginDialog::FindProxyAt(POINT point)
{
    for (XPSProxy& proxy : proxies)
    {
        const XMathRect& pane = proxy.GetDisplayRect();
        // Edges count as inside; where panes overlap, the earlier one in the vector wins.
        if (pane.x0 <= point.x && point.x <= pane.x1 && pane.y0 <= point.y && point.y <= pane.y1)
            return &proxy;
    }
    return 0;
}

bool XPSPluginDialog::IsOverProxy(POINT point)
{
    return FindProxyAt(point) != 0;
}

void XPSPluginDialog::Paint()
{
    // The scope ends painting even when a pane's Draw throws.
    const PaintScope scope(GetWindow());
    for (XPSProxy& proxy : proxies)
        proxy.Draw(scope.GetContext());
}

bool XPSPluginDialog::OnCommand(int /*controlId*/)
{
    return false;
}

bool XPSPluginDialog::HandleSharedCommand(int controlId)
{
    switch (controlId)
    {
    case kOKButton:
        EndDialog(1);
        return true;
    case kCancelButton:
        EndDialog(0);
        return true;
    case kZoomInButton:
        if (CanZoomIn())
            ZoomIn();
        return false;
    case kZoomOutButton:
        if (CanZoomOut())
            ZoomOut();
        return false;
    default:
        return false;
    }
}

INT_PTR XPSPluginDialog::RouteSettingMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                             const std::function<void(const XPSSettingNotification&)>& onNotify,
                                             const std::function<void(HWND)>& onTrackbarScroll)
{
    if (message == WM_NOTIFY)
    {
        onNotify(ReadSettingNotification(*reinterpret_cast<const NMHDR*>(lParam)));
        return 0;
    }
    if (message == WM_HSCROLL)
    {
        const HWND trackbar = HWND(lParam);
        // Asked before onTrackbarScroll, so the capture is read for this very notification and the
        // remembered trackbar is updated.
        const bool scrolledByMouse = IsScrolledByMouse(trackbar);
        onTrackbarScroll(trackbar);
        if (LOWORD(wParam) == TB_ENDTRACK && !scrolledByMouse)
            onNotify(KeyboardMoveEnded(trackbar));
        return 0;
    }
    return RouteSharedMessage(window, message, wParam, lParam);
}

bool XPSPluginDialog::IsScrolledByMouse(HWND trackbar)
{
    // Example: while dragging, the trackbar holds the capture, so the call counts as mouse and the
    // trackbar is remembered. The TB_ENDTRACK sent while it lets the capture go finds no capture
    // but matches the remembered trackbar, so it still counts as mouse and clears the memory. A
    // later key press finds neither.
    const bool holdsCapture = GetCapture() == trackbar;
    const bool byMouse = holdsCapture || trackbarHeldByMouse == trackbar;
    trackbarHeldByMouse = holdsCapture ? trackbar : 0;
    return byMouse;
}

void XPSPluginDialog::SetupSettingSlider(XDialogSlider& slider, HWND window, int controlId, int pageSize)
{
    slider.Setup(window, controlId, 0, kSliderMaximum, kSliderTicFrequency, pageSize, 0, false);
}

INT_PTR XPSPluginDialog::RouteSharedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SETCURSOR:
        // TRUE tells Windows the pointer has been set, so it is not reset to the class cursor.
        XPointerManager::UpdatePointerFromCurrentManager();
        return TRUE;
    case WM_INITDIALOG:
        OnInitDialog(window, PointOf(lParam));
        return 0;
    case WM_COMMAND:
        // Code 0 is a button click; commands with other notification codes go unhandled and return
        // FALSE.
        return HIWORD(wParam) == 0 && OnCommand(LOWORD(wParam)) ? TRUE : FALSE;
    case WM_MOUSEMOVE:
        OnMouseMove(PointOf(lParam));
        return 0;
    case WM_LBUTTONDOWN:
        OnMouseDown(PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnMouseUp();
        return 0;
    default:
        return 0;
    }
}

void XPSPluginDialog::UpdateZoomButtons()
{
    XASSERT(!proxies.empty());
    if (CanZoomIn())
        EnableItem(kZoomInButton);
    else
        DisableItem(kZoomInButton);
    if (CanZoomOut())
        EnableItem(kZoomOutButton);
    else
        DisableItem(kZoomOutButton);
}

void XPSPluginDialog::ShowZoomText()
{
    SetItemText(kZoomText, GetZoomText());
}

void XPSPluginDialog::OnMouseDown(POINT point)
{
    // A second press during a drag is ignored, so only one drag object exists.
    if (drag)
        return;
    XPSProxy* const proxy = FindProxyAt(point);
    // A press outside every pane starts no drag.
    if (proxy)
        drag.reset(new XPointerManager::XDraggingPointerAction(pointerManager, *this, *proxy, point.x, point.y));
}

void XPSPluginDialog::OnMouseMove(POINT point)
{
    if (drag)
    {
        // Last minus current: dragging from x 100 to x 105 gives dx = -5.
        const int dx = drag->GetLastX() - point.x;
        const int dy = drag->GetLastY() - point.y;
        drag->SetLastPosition(point.x, point.y);
        XPSProxy& dragged = drag->GetProxy();
        dragged.MoveViewBy(dx, dy);
        // Every pane shows the place the dragged one shows now.
        const XPSImagePoint centre = dragged.GetCentre();
        for (XPSProxy& proxy : proxies)
            proxy.SetCentreClamped(centre);
        // Without a live preview the result pane is not recomputed while dragging; OnMouseUp does
        // that once at release.
        UpdateResultProxy(IsLivePreview());
        RedrawAndUpdate();
    }
    SetHoverPointer(point);
}

void XPSPluginDialog::OnMouseUp()
{
    EndDrag();
    // With a live preview the pane is already current from the last move.
    if (!IsLivePreview())
    {
        UpdateResultProxy(true);
        RedrawAndUpdate();
    }
    XPointerManager::UpdatePointerFromCurrentManager();
}

int XPSPluginDialog::GetZoomLevel()
{
    XASSERT(!proxies.empty());
    // Pane 0 stands for all panes, because zooming changes each of them by the same step.
    return proxies[0].GetZoomLevel();
}

int XPSPluginDialog::GetProxyZoomLevel(std::size_t index)
{
    XASSERT(index < proxies.size());
    return proxies[index].GetZoomLevel();
}

int XPSPluginDialog::GetZoomPercent(std::size_t index)
{
    // ldexp(100, level) is 100 x 2^level: level 1 gives 200, level -2 gives 25, and level -3 gives
    // 12 after truncating 12.5.
    return int(std::ldexp(100.0, GetProxyZoomLevel(index)));
}

std::string XPSPluginDialog::GetZoomText()
{
    return FormatZoomText(0);
}

std::string XPSPluginDialog::FormatZoomText(std::size_t index)
{
    return IntToDialogText(GetZoomPercent(index)) + "%";
}

void XPSPluginDialog::ZoomIn()
{
    if (CanZoomIn())
    {
        for (XPSProxy& proxy : proxies)
            proxy.SetZoomLevelClamped(proxy.GetZoomLevel() + 1);
        // One step in always makes zooming out possible again.
        EnableItem(kZoomOutButton);
        ShowZoomText();
    }
    // Checked again after the step, so the button is disabled as soon as this click reaches the
    // limit.
    if (!CanZoomIn())
        DisableZoomButton(kZoomInButton, kZoomOutButton);
    // Zooming recomputes the result pane whether or not the preview is live.
    UpdateResultProxy(true);
    RedrawAndUpdate();
}

void XPSPluginDialog::ZoomOut()
{
    if (CanZoomOut())
    {
        for (XPSProxy& proxy : proxies)
            proxy.SetZoomLevelClamped(proxy.GetZoomLevel() - 1);
        EnableItem(kZoomInButton);
        ShowZoomText();
    }
    // Checked again after the step, so reaching the lower limit disables the button at once.
    if (!CanZoomOut())
        DisableZoomButton(kZoomOutButton, kZoomInButton);
    UpdateResultProxy(true);
    RedrawAndUpdate();
}

void XPSPluginDialog::DisableZoomButton(int buttonId, int otherButtonId)
{
    // Disabling the focused window leaves the dialog without a focus, and with it without
    // Escape, Enter, Tab and Space. So the focus moves first, as the dialog manager moves it
    // (the default button follows), to the other zoom button, which the same click enabled.
    const HWND dialog = GetWindow();
    if (::GetFocus() == GetDlgItem(dialog, buttonId))
        SendMessageA(dialog, WM_NEXTDLGCTL, WPARAM(GetDlgItem(dialog, otherButtonId)), TRUE /*wParam is the control*/);
    DisableItem(buttonId);
}

bool XPSPluginDialog::CanZoomIn()
{
    // One pane at the maximum blocks zooming in for every pane, which keeps their levels equal.
    for (const XPSProxy& proxy : proxies)
        if (proxy.GetZoomLevel() >= XPSProxy::kMaximumZoomLevel)
            return false;
    return true;
}

bool XPSPluginDialog::CanZoomOut()
{
    // Each pane's own minimum counts; the first pane to reach it blocks zooming out for all.
    for (const XPSProxy& proxy : proxies)
        if (proxy.GetZoomLevel() <= proxy.GetMinimumZoomLevel())
            return false;
    return true;
}

int XPSPluginDialog::NudgeSlider(XDialogSlider& slider, int /*editId: the product shows the value*/, int steps)
{
    const int position = slider.GetPosition();
    // Example: position 995 with steps 1 gives 1005, which is above 1000, so nothing moves and 995
    // is returned. Negative steps move the trackbar down.
    const int nudged = position + kNudgeStep * steps;
    if (nudged < 0 || nudged > kSliderMaximum)
        return position;
    slider.SetPosition(nudged);
    return nudged;
}

void XPSPluginDialog::SetItemInt(int controlId, int value)
{
    SetItemText(controlId, IntToDialogText(value));
}

void XPSPluginDialog::SetItemFloat(int controlId, float value)
{
    SetItemText(controlId, FloatToDialogText(value));
}

void XPSPluginDialog::RedrawProxies()
{
    for (const XPSProxy& proxy : proxies)
        Invalidate(proxy.GetDisplayRect(), false /*erase*/);
    Paint();
}

void XPSPluginDialog::RedrawAndUpdate()
{
    RedrawProxies();
    XUpdateWindow();
}

void XPSPluginDialog::SetHoverPointer(POINT point)
{
    // The one hover action, kept under kHoverKey, shows the hand over a pane and is removed
    // anywhere else.
    if (IsOverProxy(point))
        pointerManager.SetAction(XPointerManager::kHoverKey, XPointerManager::kHandOverPreview);
    else
        pointerManager.RemoveAction(XPointerManager::kHoverKey);
}

void XPSPluginDialog::EndDrag()
{
    // Its destructor releases the capture and then removes its action.
    drag.reset();
}

std::string ProductVersionLine()
{
    return VersionLine(GetPlugin());
}

std::string IntToDialogText(int value)
{
    return DialogText(value);
}

std::string FloatToDialogText(float value)
{
    return DialogText(value);
}
