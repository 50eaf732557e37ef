#ifndef XCORVALENZEDIALOG_H
#define XCORVALENZEDIALOG_H

#include "XDialogItem.h"
#include "XDialogSlider.h"
#include "XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection.h"

class XBrindlemarParameters;

// The blur-synthesis filter's dialog ("CORVALENZEDIALOG"): the result and original panes with
// the zoom, the Blur amount (logarithmic, 0.1 ... 40) and the Noise strength (linear,
// 0 ... 1/9, shown as 0.0 ... 10.0), each a trackbar with a read-only number and arrows, the
// camera lists, OK and Cancel. Moving a trackbar only redraws; the result is computed when it
// lets go of the mouse, on every arrow click, on zoom and after a pane drag.
class XCorvalenzeDialog : public XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection
{
public:
    enum ControlId
    {
        kBlurSlider = 11,
        kBlurText = 16,
        kBlurArrows = 18,
        kNoiseSlider = 21,
        kNoiseText = 22,
        kNoiseArrows = 23
    };

    ~XCorvalenzeDialog() override;

    bool Run() override;
    INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(HWND window, POINT point) override;
    bool OnCommand(int controlId) override;
    // Pane 0 the result over placeholder 13, pane 1 the original over placeholder 3.
    void CreateProxies() override;
    void UpdateResultProxy(bool recompute) override;
    bool IsLivePreview() override;

private:
    // The edited clone as the focus-repair parameters it is; an assertion failure otherwise.
    XBrindlemarParameters& Settings() const;
    void OnSliderScroll(HWND trackbar);
    void OnNotify(const XPSSettingNotification& notification);
    // The blur and the noise of a trackbar position, into the parameters and their boxes.
    void TakeBlurPosition(int position);
    void TakeNoisePosition(int position);

    XDialogSlider blurSlider;
    XDialogItem blurArrows;
    XDialogSlider noiseSlider;
    XDialogItem noiseArrows;
};

#endif
