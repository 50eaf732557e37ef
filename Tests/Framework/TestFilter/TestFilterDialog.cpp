/*
 * Implements the test filter's dialog on the camera-selection base. Run shows the TESTFILTERDIALOG
 * resource modally over the host's window. DialogProc routes setting notifications to OnNotify and
 * trackbar scrolls to OnSliderScroll, and each path writes the amount or invert flag into the
 * edited parameters before recomputing or redrawing the panes. The initialised flag keeps
 * setup-time trackbar messages and the first result update from counting as changes or
 * recomputations. Test options inject failures at initialisation and at each later recompute, and
 * the destructor writes back the closing pointer and the recomputation count.
 */
#include "TestFilterDialog.h"

#include <commctrl.h>

#include <string>

#include "FilterRecord.h"
#include "TestFilterAlgorithm.h"
#include "TestFilterOptions.h"
#include "TestFilterParameters.h"
#include "XPSDialogProcedures.h"
#include "XPSFilterRecordLock.h"
#include "XPSPluginInstance.h"

namespace
{
// The trackbar runs over 0..1000 for amounts 0.0..100.0.
const float kPositionsPerAmount = 10.0f;
}

TestFilterDialog::~TestFilterDialog()
{
    // Updating first makes the cursor read next reflect what the manager decides at close, rather
    // than what was shown before.
    XPointerManager::UpdatePointerFromCurrentManager();
    SetTestFilterOption("PointerAtClose", GetCursor() == LoadCursorA(0, IDC_HAND) ? "hand" : "arrow");
    SetTestFilterOption("Recomputations", std::to_string(recomputations));
}

bool TestFilterDialog::Run()
{
    const HWND parent = static_cast<HWND>(XPSFilterRecordLock::GetFilterRecord()->platformData->hwnd);
    // DialogBoxParamA returns the value given to EndDialog. Only 1 counts as accepted, so a cancel
    // or a failure to create the dialog returns false.
    return DialogBoxParamA(GetPluginInstance(), "TESTFILTERDIALOG", parent, StaticXPSPluginDialogEventHandler, 0) == 1;
}

INT_PTR TestFilterDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RouteCameraAndSettingMessage(
        window, message, wParam, lParam, [this](const XPSSettingNotification& notification) { OnNotify(notification); },
        [this](HWND trackbar) { OnSliderScroll(trackbar); });
}

void TestFilterDialog::OnInitDialog(HWND window, POINT point)
{
    InitDialog(window, point);
    InitCameraSelection(window, point);
    SetupSettingSlider(amount, window, kAmountSlider);
    // The position is the amount times 10, truncated: 37.5 becomes 375.
    amount.SetPosition(int(Settings().GetAmount() * kPositionsPerAmount));
    SetItemFloat(kAmountText, Settings().GetAmount());
    CheckDlgButton(window, kInvert, Settings().Inverts() ? BST_CHECKED : BST_UNCHECKED);
    // The failure comes after the controls are filled but before the first update and before
    // initialised is set.
    RaiseTestFailure(GetTestFilterOption("DialogFailure"));
    // With initialised still false, this first recompute is not counted and does not raise
    // HandlerFailure.
    UpdateResultProxy(true);
    initialised = true;
}

bool TestFilterDialog::OnCommand(int controlId)
{
    // Every control other than the check box goes to the base class's shared handling.
    if (controlId != kInvert)
        return HandleSharedCommand(controlId);
    Settings().SetInverts(IsDlgButtonChecked(GetWindow(), kInvert) == BST_CHECKED);
    UpdateResultProxy(true);
    RedrawProxies();
    return true;
}

void TestFilterDialog::CreateProxies()
{
    CreateResultAndOriginalProxies();
}

void TestFilterDialog::UpdateResultProxy(bool recompute)
{
    if (initialised && recompute)
    {
        ++recomputations;
        RaiseTestFailure(GetTestFilterOption("HandlerFailure"));
    }
    ShowOriginalAndResultProxies(recompute);
}

bool TestFilterDialog::IsLivePreview()
{
    return GetTestFilterOption("LivePreview") == "yes";
}

TestFilterParameters& TestFilterDialog::Settings() const
{
    return dynamic_cast<TestFilterParameters&>(GetEditedParameters());
}

void TestFilterDialog::OnSliderScroll(HWND trackbar)
{
    // Scrolls that arrive during OnInitDialog, or from another trackbar, are ignored.
    if (!initialised || trackbar != amount.GetWindow())
        return;
    TakeAmount(amount.GetPosition());
    // Without a live preview, a drag only updates the amount and redraws the panes; the recompute
    // is left to the move's end.
    UpdateResultProxy(IsLivePreview());
    RedrawProxies();
}

void TestFilterDialog::OnNotify(const XPSSettingNotification& notification)
{
    if (notification.kind == XPSSettingNotification::kArrowClicked && notification.controlId == kAmountArrows)
    {
        // Over the arrows' default range (100 down to 0) the up arrow reports -1: the trackbar
        // moves by minus the delta, up meaning right.
        TakeAmount(NudgeSlider(amount, kAmountText, notification.steps));
        UpdateResultProxy(true);
        RedrawProxies();
    }
    else if (notification.kind == XPSSettingNotification::kTrackbarMoveEnded && notification.controlId == kAmountSlider)
        OnMouseUp();
}

void TestFilterDialog::TakeAmount(int position)
{
    // For example, position 375 gives an amount of 37.5.
    Settings().SetAmount(float(position) / kPositionsPerAmount);
    SetItemFloat(kAmountText, Settings().GetAmount());
}
