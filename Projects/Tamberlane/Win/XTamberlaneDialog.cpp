/*
 * Drives the noise-reduction dialog on the Windows side. A mouse-button release goes through the
 * shared routing, and setting messages reach OnNotify, or OnSliderScroll for a trackbar that
 * scrolled. Both handlers write the new strength into the edited parameters through Settings(),
 * update the number box, and then either redraw or compute the result anew. UpdateResultProxy
 * renders the result at the result pane's zoom and reloads the original. For colour images it then
 * derives the colour and luminance panes from the result pane's image, so that step must come
 * after the result pane is set.
 */
#include "XTamberlaneDialog.h"

#include <algorithm>

#include "TamberlaneSliderScales.h"
#include "XAssert.h"
#include "XPSAlgorithm.h"
#include "XPSDialogRefresh.h"
#include "XPSFilterDialogRun.h"
#include "XPSGetStuffFromFilterRecord.h"
#include "XPSInputImageLock.h"
#include "XPSLockedPixelBuffer.h"
#include "XPSPixelMapFunctions.h"
#include "XPSSettingNotification.h"
#include "XPSSliderPositionTenth.h"
#include "XTamberlaneParamRegistry.h"

namespace
{
const int kPageSize = 50;
const int kRGBMode = 3;
const int kGreyMode = 1;
// The indices follow the order of the controls passed to CreateProxiesOver, so both lists must
// change together; grey images have only the first two.
enum PaneIndex
{
    kResult = 0,
    kOriginal = 1,
    kChrominance = 2,
    kLuminance = 3
};
}

bool IsColourImage()
{
    return XPSPixelMap::GetPlaneCount(XPSGetStuffFromFilterRecord::GetImageMode()) > 1;
}

XTamberlaneDialog::~XTamberlaneDialog()
{
}

bool XTamberlaneDialog::Run()
{
    const bool oneChannel = XPSPixelMap::GetPlaneCount(XPSGetStuffFromFilterRecord::GetImageMode()) == 1;
    return RunFilterDialogResource(oneChannel ? "TAMBERLANEDIALOGGREY" : "TAMBERLANEDIALOG");
}

INT_PTR XTamberlaneDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONUP)
    {
        const INT_PTR result = RouteSharedMessage(window, message, wParam, lParam);
        // A mouse move to the corner lets the hover pointer go now that the button is up.
        SendMessageA(window, WM_MOUSEMOVE, 0, 0);
        return result;
    }
    return RouteSettingMessage(
        window, message, wParam, lParam, [this](const XPSSettingNotification& notification) { OnNotify(notification); },
        [this](HWND trackbar) {
            // The colour trackbar is only matched for colour images, because only they set it up.
            if (trackbar == luminanceSlider.GetWindow())
                OnSliderScroll(kLuminanceSlider);
            else if (IsColourImage() && trackbar == colourSlider.GetWindow())
                OnSliderScroll(kColourSlider);
        });
}

void XTamberlaneDialog::OnInitDialog(HWND window, POINT point)
{
    InitDialog(window, point);
    const bool colour = IsColourImage();
    SetupSettingSlider(luminanceSlider, window, kLuminanceSlider, kPageSize);
    luminanceArrows.Attach(window, kLuminanceArrows);
    if (colour)
    {
        SetupSettingSlider(colourSlider, window, kColourSlider, kPageSize);
        colourArrows.Attach(window, kColourArrows);
    }
    // The strength is turned into a truncated position, and the number box shows its tenth, so
    // position 500 shows 50.
    const int luminancePosition = LuminanceToSliderPosition(Settings().GetLuminanceNoise());
    luminanceSlider.SetPosition(luminancePosition);
    SetItemInt(kLuminanceText, SliderPositionTenth(luminancePosition));
    if (colour)
    {
        const int colourPosition = ColourToSliderPosition(Settings().GetColourNoise());
        colourSlider.SetPosition(colourPosition);
        SetItemInt(kColourText, SliderPositionTenth(colourPosition));
    }
    // Computes and shows the first result only after every control holds its position.
    RecomputeAndShow(*this);
}

bool XTamberlaneDialog::OnCommand(int controlId)
{
    return HandleSharedCommand(controlId);
}

void XTamberlaneDialog::CreateProxies()
{
    if (IsColourImage())
        CreateProxiesOver({kResultPane, kOriginalPane, kChrominancePane, kLuminancePane});
    else
        CreateProxiesOver({kResultPane, kOriginalPane});
}

void XTamberlaneDialog::UpdateResultProxy(bool recompute)
{
    std::vector<XPSProxy>& panes = GetProxies();
    // Zooms above 1:1 are computed at level 0: zoom 2 gives level 0, and zoom -2 gives level -2.
    const int level = std::min(panes[kResult].GetZoomLevel(), 0);
    const XMathRect region = panes[kResult].RectAtZoom(level);
    const int mode = XPSPixelMap::GetBaseMode(XPSGetStuffFromFilterRecord::GetImageMode());
    if (recompute)
    {
        // The result is computed into a buffer of the image's base mode over the pane's rectangle
        // at that level.
        const XPSLockedPixelBuffer result(region, mode);
        XPSPixelMap map = result.GetPixelMap();
        GetAlgorithm().ProcessPreview(map, level, GetEditedParameters(), false /*preview*/);
        panes[kResult].SetImage(result, level);
    }
    // The input is read anew every time.
    const XPSInputImageLock input(region, level);
    // The input is clipped to the region and converted to the same base mode as the result.
    const XPSLockedPixelBuffer original(input.GetPixelMap().Clip(region), mode);
    panes[kOriginal].SetImage(original, level);
    // Meanwhile (a pane drag) the result pane shows the unfiltered input.
    if (!recompute)
        panes[kResult].SetImage(panes[kOriginal].GetImage(), panes[kOriginal].GetImageLevel());
    // Runs last because the component panes are made from the result pane's current image, which
    // is unfiltered during a drag.
    if (IsColourImage())
        UpdateComponentProxies();
}

bool XTamberlaneDialog::IsLivePreview()
{
    return false;
}

void XTamberlaneDialog::OnNotify(const XPSSettingNotification& notification)
{
    const int controlId = notification.controlId;
    // A trackbar that lets go of the mouse recomputes through OnMouseUp, arrow clicks go to
    // OnUpDown, and any other notification is ignored.
    if (notification.kind == XPSSettingNotification::kTrackbarMoveEnded &&
        (controlId == kLuminanceSlider || controlId == kColourSlider))
        OnMouseUp();
    else if (notification.kind == XPSSettingNotification::kArrowClicked &&
             (controlId == kLuminanceArrows || controlId == kColourArrows))
        OnUpDown(controlId, notification.steps);
}

void XTamberlaneDialog::OnUpDown(int controlId, int steps)
{
    if (controlId == kLuminanceArrows)
    {
        // NudgeSlider gives the trackbar's new position, and the number box is then set from the
        // trackbar itself.
        Settings().SetLuminanceNoise(SliderPositionToLuminance(NudgeSlider(luminanceSlider, kLuminanceText, steps)));
        SetItemInt(kLuminanceText, SliderPositionTenth(luminanceSlider.GetPosition()));
    }
    else if (controlId == kColourArrows)
    {
        Settings().SetColourNoise(SliderPositionToColour(NudgeSlider(colourSlider, kColourText, steps)));
        SetItemInt(kColourText, SliderPositionTenth(colourSlider.GetPosition()));
    }
    RecomputeAndShow(*this);
}

void XTamberlaneDialog::OnSliderScroll(int controlId)
{
    if (controlId == kLuminanceSlider)
    {
        const int position = luminanceSlider.GetPosition();
        Settings().SetLuminanceNoise(SliderPositionToLuminance(position));
        SetItemInt(kLuminanceText, SliderPositionTenth(position));
    }
    else if (controlId == kColourSlider)
    {
        const int position = colourSlider.GetPosition();
        Settings().SetColourNoise(SliderPositionToColour(position));
        SetItemInt(kColourText, SliderPositionTenth(position));
    }
    else
        return;
    ShowTrackbarMovement(*this);
}

void XTamberlaneDialog::UpdateComponentProxies()
{
    XASSERT(IsColourImage());
    std::vector<XPSProxy>& panes = GetProxies();
    // The component panes take the result's level so that they line up with it.
    const int level = panes[kResult].GetImageLevel();
    const XPSLockedPixelBuffer result(panes[kResult].GetImage());

    const XPSLockedPixelBuffer chrominance(result.GetRect(), kRGBMode);
    ConvertPixelMap(result.GetPixelMap(), chrominance.GetPixelMap());
    // Converted to RGB before the luminance is halved, whatever the image's base mode.
    SetLuminanceToHalf(chrominance.GetPixelMap());
    panes[kChrominance].SetImage(chrominance, level);

    const XPSLockedPixelBuffer luminance(result.GetRect(), kGreyMode);
    ConvertPixelMap(result.GetPixelMap(), luminance.GetPixelMap());
    panes[kLuminance].SetImage(luminance, level);
}

XTamberlaneParamRegistry& XTamberlaneDialog::Settings() const
{
    // Fails the assertion when the edited parameters are of another type.
    XTamberlaneParamRegistry* settings = dynamic_cast<XTamberlaneParamRegistry*>(&GetEditedParameters());
    XASSERT(settings != 0);
    return *settings;
}
