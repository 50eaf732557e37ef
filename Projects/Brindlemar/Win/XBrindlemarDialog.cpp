/*
 * Edits the focus-repair settings of the edited parameters through two trackbars, each with a
 * number box and arrows. RouteCameraAndSettingMessage calls back OnNotify for setting
 * notifications and OnSliderScroll for trackbar scrolls. Both turn a trackbar position into a
 * value with TakeDeblurPosition or TakeThresholdPosition, which store it through Settings and
 * rewrite its box. A Deblur scroll then only calls ShowTrackbarMovement, while a Threshold scroll
 * and every arrow click call RecomputeAndShow.
 */
#include "XBrindlemarDialog.h"

#include "XAssert.h"
#include "XBrindlemarParameters.h"
#include "XLogarithmicSliderMapping.h"
#include "XPSDialogRefresh.h"
#include "XPSFilterDialogRun.h"
#include "XPSSettingNotification.h"

XBrindlemarDialog::XBrindlemarDialog() : livePreview(false)
{
}

XBrindlemarDialog::~XBrindlemarDialog()
{
}

bool XBrindlemarDialog::Run()
{
    return RunFilterDialogResource("BRINDLEMARDIALOG");
}

INT_PTR XBrindlemarDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RouteCameraAndSettingMessage(
        window, message, wParam, lParam, [this](const XPSSettingNotification& notification) { OnNotify(notification); },
        [this](HWND trackbar) { OnSliderScroll(trackbar); });
}

void XBrindlemarDialog::OnInitDialog(HWND window, POINT point)
{
    InitDialog(window, point);
    InitCameraSelection(window, point);
    SetupSettingSlider(deblurSlider, window, kDeblurSlider);
    SetupSettingSlider(thresholdSlider, window, kThresholdSlider);
    // The amount's logarithmic mapping is applied inside the parameters, the threshold's
    // (kThresholdSliderMapping) here; both fractions are scaled to the trackbar's range size.
    deblurSlider.SetPosition(
        SliderPositionFromFraction(Settings().LogValueToSliderFraction(), deblurSlider.GetRangeSize()));
    thresholdSlider.SetPosition(SliderPositionFromFraction(
        kThresholdSliderMapping.FractionFromValue(Settings().GetThreshold()), thresholdSlider.GetRangeSize()));
    SetItemFloat(kDeblurText, Settings().GetAmount());
    // The threshold box shows the trackbar percentage, not the threshold itself: a trackbar
    // fraction of 0.5 shows 50.
    SetItemInt(kThresholdText, ThresholdPercentage());
    deblurArrows.Attach(window, kDeblurArrows);
    thresholdArrows.Attach(window, kThresholdArrows);
    livePreview = false;
    // Runs only after every trackbar, box and the flag are set, so the first result shows the
    // stored settings.
    RecomputeAndShow(*this);
}

bool XBrindlemarDialog::OnCommand(int controlId)
{
    return HandleSharedCommand(controlId);
}

void XBrindlemarDialog::CreateProxies()
{
    CreateResultAndOriginalProxies();
}

void XBrindlemarDialog::UpdateResultProxy(bool recompute)
{
    ShowOriginalAndResultProxies(recompute);
}

bool XBrindlemarDialog::IsLivePreview()
{
    return livePreview;
}

XBrindlemarParameters& XBrindlemarDialog::Settings() const
{
    // The pointer form of dynamic_cast yields null for any other parameter kind, which the
    // assertion catches.
    XBrindlemarParameters* settings = dynamic_cast<XBrindlemarParameters*>(&GetEditedParameters());
    XASSERT(settings != 0);
    return *settings;
}

int XBrindlemarDialog::ThresholdPercentage() const
{
    return SliderPercentageFromFraction(kThresholdSliderMapping.FractionFromValue(Settings().GetThreshold()));
}

void XBrindlemarDialog::TakeDeblurPosition(int position)
{
    // The box reads the amount back from the parameters, so it shows the value the mapping stored,
    // not the raw position.
    Settings().SliderFractionToLogValue(SliderFractionFromPosition(position, deblurSlider.GetRangeSize()));
    SetItemFloat(kDeblurText, Settings().GetAmount());
}

void XBrindlemarDialog::TakeThresholdPosition(int position)
{
    Settings().SetThreshold(kThresholdSliderMapping.ValueFromFraction(
        SliderFractionFromPosition(position, thresholdSlider.GetRangeSize())));
    SetItemInt(kThresholdText, ThresholdPercentage());
}

void XBrindlemarDialog::OnSliderScroll(HWND trackbar)
{
    if (trackbar == deblurSlider.GetWindow())
    {
        TakeDeblurPosition(deblurSlider.GetPosition());
        // No recompute here: the kTrackbarMoveEnded notification, which OnNotify passes to
        // OnMouseUp, follows the move.
        ShowTrackbarMovement(*this);
    }
    else if (trackbar == thresholdSlider.GetWindow())
    {
        // The deconvolved tile is kept: a new threshold only blends anew, cheap enough to show at once.
        TakeThresholdPosition(thresholdSlider.GetPosition());
        RecomputeAndShow(*this);
    }
}

void XBrindlemarDialog::OnNotify(const XPSSettingNotification& notification)
{
    const int controlId = notification.controlId;
    if (notification.kind == XPSSettingNotification::kTrackbarMoveEnded &&
        (controlId == kDeblurSlider || controlId == kThresholdSlider))
    {
        OnMouseUp();
        return;
    }
    if (notification.kind != XPSSettingNotification::kArrowClicked)
        return;
    // NudgeSlider also gets the number box and returns the trackbar's new position, which is
    // stored like a scrolled one; any other control returns before the recompute.
    if (controlId == kDeblurArrows)
        TakeDeblurPosition(NudgeSlider(deblurSlider, kDeblurText, notification.steps));
    else if (controlId == kThresholdArrows)
        TakeThresholdPosition(NudgeSlider(thresholdSlider, kThresholdText, notification.steps));
    else
        return;
    RecomputeAndShow(*this);
}
