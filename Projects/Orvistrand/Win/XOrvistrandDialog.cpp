/*
 * Runs the shadow-repair dialog. Window messages are routed to OnNotify for setting notifications
 * and to OnSliderScroll for trackbar drags. Setup places both trackbars and their number boxes
 * from the edited parameters and computes the first preview. A drag writes the new Radius or
 * Amount into the parameters and only redraws. A released trackbar or an arrow click recomputes
 * the result.
 */
#include "XOrvistrandDialog.h"

#include "OrvistrandSliderScales.h"
#include "XAssert.h"
#include "XLogarithmicSliderMapping.h"
#include "XPSDialogRefresh.h"
#include "XPSFilterDialogRun.h"
#include "XPSSettingNotification.h"
#include "XPSSliderPositionTenth.h"
#include "XWendlemooreParameters.h"

XOrvistrandDialog::~XOrvistrandDialog()
{
}

bool XOrvistrandDialog::Run()
{
    return RunFilterDialogResource("ORVISTRANDDIALOG");
}

INT_PTR XOrvistrandDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RouteSettingMessage(
        window, message, wParam, lParam, [this](const XPSSettingNotification& notification) { OnNotify(notification); },
        [this](HWND trackbar) { OnSliderScroll(trackbar); });
}

void XOrvistrandDialog::OnInitDialog(HWND window, POINT point)
{
    InitDialog(window, point);
    SetupSettingSlider(radiusSlider, window, kRadiusSlider);
    SetupSettingSlider(amountSlider, window, kAmountSlider);
    const XWendlemooreParameters& settings = GetParameters();
    radiusSlider.SetPosition(SliderPositionFromRadius(settings.GetRadius()));
    // The Amount position depends on the trackbar's range size, so it is set after
    // SetupSettingSlider has prepared that trackbar.
    amountSlider.SetPosition(SliderPositionFromFraction(settings.GetAmount(), amountSlider.GetRangeSize()));
    // Example: radius 12.34 opens at position 123 and the box shows 12.
    SetItemInt(kRadiusText, RadiusShown(settings.GetRadius()));
    SetItemInt(kAmountText, SliderPercentageFromFraction(settings.GetAmount()));
    radiusArrows.Attach(window, kRadiusArrows);
    amountArrows.Attach(window, kAmountArrows);
    RecomputeAndShow(*this);
}

bool XOrvistrandDialog::OnCommand(int controlId)
{
    return HandleSharedCommand(controlId);
}

void XOrvistrandDialog::CreateProxies()
{
    CreateResultAndOriginalProxies();
}

void XOrvistrandDialog::UpdateResultProxy(bool recompute)
{
    ShowOriginalAndResultProxies(recompute);
}

bool XOrvistrandDialog::IsLivePreview()
{
    // Not live: drags only redraw, and recomputation waits for the notifications handled in
    // OnNotify.
    return false;
}

XWendlemooreParameters& XOrvistrandDialog::GetParameters() const
{
    XWendlemooreParameters* settings = dynamic_cast<XWendlemooreParameters*>(&GetEditedParameters());
    XASSERT(settings != 0);
    return *settings;
}

void XOrvistrandDialog::OnSliderScroll(HWND trackbar)
{
    if (trackbar == radiusSlider.GetWindow())
    {
        const int position = radiusSlider.GetPosition();
        GetParameters().SetRadius(RadiusFromSliderPosition(position));
        // While dragging, the box shows the position's tenth from SliderPositionTenth rather than
        // RadiusShown of the stored radius.
        SetItemInt(kRadiusText, SliderPositionTenth(position));
    }
    else if (trackbar == amountSlider.GetWindow())
    {
        GetParameters().SetAmount(SliderFractionFromPosition(amountSlider.GetPosition(), amountSlider.GetRangeSize()));
        // The percentage is read back from the stored amount, so the box matches the value the
        // parameters hold.
        SetItemInt(kAmountText, SliderPercentageFromFraction(GetParameters().GetAmount()));
    }
    else
        return;
    ShowTrackbarMovement(*this);
}

void XOrvistrandDialog::OnNotify(const XPSSettingNotification& notification)
{
    const int controlId = notification.controlId;
    // Releasing either trackbar recomputes through OnMouseUp; this is where a drag's new value
    // reaches the result pane.
    if (notification.kind == XPSSettingNotification::kTrackbarMoveEnded &&
        (controlId == kRadiusSlider || controlId == kAmountSlider))
    {
        OnMouseUp();
        return;
    }
    if (notification.kind != XPSSettingNotification::kArrowClicked)
        return;
    if (controlId == kRadiusArrows)
    {
        // NudgeSlider moves the trackbar by the click's steps and returns the new position, which
        // becomes the radius. For example, position 124 gives 12.4 pixels, and the box shows 12.
        const float radius = RadiusFromSliderPosition(NudgeSlider(radiusSlider, kRadiusText, notification.steps));
        GetParameters().SetRadius(radius);
        SetItemInt(kRadiusText, RadiusShown(radius));
    }
    else if (controlId == kAmountArrows)
    {
        const float amount = SliderFractionFromPosition(NudgeSlider(amountSlider, kAmountText, notification.steps),
                                                        amountSlider.GetRangeSize());
        GetParameters().SetAmount(amount);
        SetItemInt(kAmountText, SliderPercentageFromFraction(amount));
    }
    else
        return;
    // Unlike a drag, an arrow click recomputes the result at once.
    RecomputeAndShow(*this);
}
