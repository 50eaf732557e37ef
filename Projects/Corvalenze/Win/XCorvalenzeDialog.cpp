/*
 * Edits the blur synthesis's amount and noise strength, both held in XBrindlemarParameters,
 * through two trackbars with number boxes and arrows. OnSliderScroll and OnNotify turn a position
 * into a value with TakeBlurPosition or TakeNoisePosition, which store it and rewrite the box.
 * Scrolling either trackbar only calls ShowTrackbarMovement. The end of a move goes to OnMouseUp.
 * Arrow clicks and initialisation call RecomputeAndShow.
 */
#include "XCorvalenzeDialog.h"

#include "CorvalenzeNoiseScale.h"
#include "XAssert.h"
#include "XBrindlemarParameters.h"
#include "XLogarithmicSliderMapping.h"
#include "XPSDialogRefresh.h"
#include "XPSFilterDialogRun.h"
#include "XPSSettingNotification.h"

XCorvalenzeDialog::~XCorvalenzeDialog()
{
}

bool XCorvalenzeDialog::Run()
{
    return RunFilterDialogResource("CORVALENZEDIALOG");
}

INT_PTR XCorvalenzeDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RouteCameraAndSettingMessage(
        window, message, wParam, lParam, [this](const XPSSettingNotification& notification) { OnNotify(notification); },
        [this](HWND trackbar) { OnSliderScroll(trackbar); });
}

void XCorvalenzeDialog::OnInitDialog(HWND window, POINT point)
{
    InitDialog(window, point);
    InitCameraSelection(window, point);
    SetupSettingSlider(blurSlider, window, kBlurSlider);
    blurSlider.SetPosition(
        SliderPositionFromFraction(Settings().LogValueToSliderFraction(), blurSlider.GetRangeSize()));
    SetItemFloat(kBlurText, Settings().GetAmount());
    blurArrows.Attach(window, kBlurArrows);
    // Set once, at initialisation, from CameraStatusLabel.
    SetItemText(kCameraStatusLine, CameraStatusLabel());
    SetupSettingSlider(noiseSlider, window, kNoiseSlider);
    // The noise uses its own scale functions from CorvalenzeNoiseScale.h rather than a slider
    // mapping, and its box shows NoiseShown of the stored value, not the second amount itself.
    noiseSlider.SetPosition(SliderPositionFromNoise(Settings().GetSecondAmount(), noiseSlider.GetRangeSize()));
    SetItemFloat(kNoiseText, NoiseShown(Settings().GetSecondAmount()));
    noiseArrows.Attach(window, kNoiseArrows);
    RecomputeAndShow(*this);
}

bool XCorvalenzeDialog::OnCommand(int controlId)
{
    return HandleSharedCommand(controlId);
}

void XCorvalenzeDialog::CreateProxies()
{
    CreateResultAndOriginalProxies();
}

void XCorvalenzeDialog::UpdateResultProxy(bool recompute)
{
    ShowOriginalAndResultProxies(recompute);
}

bool XCorvalenzeDialog::IsLivePreview()
{
    // Always false: this dialog keeps no live-preview flag.
    return false;
}

XBrindlemarParameters& XCorvalenzeDialog::Settings() const
{
    XBrindlemarParameters* settings = dynamic_cast<XBrindlemarParameters*>(&GetEditedParameters());
    XASSERT(settings != 0);
    return *settings;
}

void XCorvalenzeDialog::TakeBlurPosition(int position)
{
    Settings().SliderFractionToLogValue(SliderFractionFromPosition(position, blurSlider.GetRangeSize()));
    SetItemFloat(kBlurText, Settings().GetAmount());
}

void XCorvalenzeDialog::TakeNoisePosition(int position)
{
    // Position to trackbar fraction to second amount through NoiseFromSliderFraction; the box then
    // reads the stored value back.
    Settings().SetSecondAmount(
        NoiseFromSliderFraction(SliderFractionFromPosition(position, noiseSlider.GetRangeSize())));
    SetItemFloat(kNoiseText, NoiseShown(Settings().GetSecondAmount()));
}

void XCorvalenzeDialog::OnSliderScroll(HWND trackbar)
{
    // Either trackbar only redraws while it moves; an unknown handle returns before
    // ShowTrackbarMovement.
    if (trackbar == blurSlider.GetWindow())
        TakeBlurPosition(blurSlider.GetPosition());
    else if (trackbar == noiseSlider.GetWindow())
        TakeNoisePosition(noiseSlider.GetPosition());
    else
        return;
    ShowTrackbarMovement(*this);
}

void XCorvalenzeDialog::OnNotify(const XPSSettingNotification& notification)
{
    const int controlId = notification.controlId;
    if (notification.kind == XPSSettingNotification::kTrackbarMoveEnded &&
        (controlId == kBlurSlider || controlId == kNoiseSlider))
    {
        OnMouseUp();
        return;
    }
    if (notification.kind != XPSSettingNotification::kArrowClicked)
        return;
    // An arrow click moves the trackbar by the notified steps, stores the new position's value
    // and, unlike a scroll, recomputes; other controls return first.
    if (controlId == kBlurArrows)
        TakeBlurPosition(NudgeSlider(blurSlider, kBlurText, notification.steps));
    else if (controlId == kNoiseArrows)
        TakeNoisePosition(NudgeSlider(noiseSlider, kNoiseText, notification.steps));
    else
        return;
    RecomputeAndShow(*this);
}
