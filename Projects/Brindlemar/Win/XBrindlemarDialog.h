#ifndef XBRINDLEMARDIALOG_H
#define XBRINDLEMARDIALOG_H

#include "XDialogItem.h"
#include "XDialogSlider.h"
#include "XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection.h"

class XBrindlemarParameters;

// The focus-repair filter's dialog ("BRINDLEMARDIALOG"): the result and original panes with the
// zoom, the Deblur amount (logarithmic, 0.1 ... 40) and the edge Threshold (logarithmic,
// 0 ... 0.75, shown in percent of its trackbar), each a trackbar with a read-only number and
// arrows, the camera lists, OK and Cancel. Moving the Deblur trackbar only redraws (the result is
// computed when it lets go of the mouse); a Threshold change recomputes at once, since the
// algorithm keeps the deconvolved tile and only blends anew.
class XBrindlemarDialog : public XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection
{
public:
    enum ControlId
    {
        kDeblurSlider = 11,
        kThresholdSlider = 12,
        kDeblurText = 16,
        kThresholdText = 17,
        kDeblurArrows = 18,
        kThresholdArrows = 19
    };

    XBrindlemarDialog();
    ~XBrindlemarDialog() override;

    bool Run() override;
    INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(HWND window, POINT point) override;
    bool OnCommand(int controlId) override;
    // Pane 0 the result over placeholder 13, pane 1 the original over placeholder 3.
    void CreateProxies() override;
    void UpdateResultProxy(bool recompute) override;
    bool IsLivePreview() override;

private:
    // The edited clone as the product's parameters; an assertion failure for any other kind.
    XBrindlemarParameters& Settings() const;
    // trunc(100 x t) of the threshold's trackbar fraction t.
    int ThresholdPercentage() const;
    void OnSliderScroll(HWND trackbar);
    void OnNotify(const XPSSettingNotification& notification);
    // The amount and the threshold of a trackbar position, into the parameters and their boxes.
    void TakeDeblurPosition(int position);
    void TakeThresholdPosition(int position);

    XDialogSlider deblurSlider;
    XDialogSlider thresholdSlider;
    XDialogItem deblurArrows;
    XDialogItem thresholdArrows;
    bool livePreview;
};

#endif
