#ifndef XORVISTRANDDIALOG_H
#define XORVISTRANDDIALOG_H

#include "XDialogItem.h"
#include "XDialogSlider.h"
#include "XPSPluginDialogWithBeforeProxy.h"

class XWendlemooreParameters;

// The shadow-repair filter's dialog ("ORVISTRANDDIALOG"): the result and original panes with
// the zoom, the Radius (0 ... 100 pixels in tenths) and Amount (0 ... 1 in thousandths)
// settings, each a trackbar with a read-only number and arrows, OK and Cancel. Moving a
// trackbar only redraws; the result pane is computed anew when the trackbar lets go of the
// mouse, on every arrow click, on zoom and at the end of a pane drag.
class XOrvistrandDialog : public XPSPluginDialogWithBeforeProxy
{
public:
    enum ControlId
    {
        kRadiusSlider = 11,
        kAmountSlider = 12,
        kRadiusText = 16,
        kAmountText = 17,
        kRadiusArrows = 22,
        kAmountArrows = 23
    };

    ~XOrvistrandDialog() override;

    bool Run() override;
    INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(HWND window, POINT point) override;
    bool OnCommand(int controlId) override;
    // Pane 0 the result over placeholder 13, pane 1 the original over placeholder 3.
    void CreateProxies() override;
    void UpdateResultProxy(bool recompute) override;
    bool IsLivePreview() override;

    // The edited clone as the product's parameters; an assertion failure for any other kind.
    XWendlemooreParameters& GetParameters() const;

private:
    void OnSliderScroll(HWND trackbar);
    void OnNotify(const XPSSettingNotification& notification);

    XDialogSlider radiusSlider;
    XDialogSlider amountSlider;
    XDialogItem radiusArrows;
    XDialogItem amountArrows;
};

#endif
