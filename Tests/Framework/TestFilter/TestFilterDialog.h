#ifndef TESTFILTERDIALOG_H
#define TESTFILTERDIALOG_H

#include "XDialogSlider.h"
#include "XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection.h"

class TestFilterParameters;

// The test filter's dialog: the Result and Original panes with the zoom, the Amount
// setting (trackbar, number box, arrows), an "Invert" check box, the camera lines and
// lists, OK and Cancel. Its test options make it fail while it initialises or recomputes,
// and choose a live preview.
class TestFilterDialog : public XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection
{
public:
    enum ControlId
    {
        kInvert = 10,
        kAmountSlider = 11,
        kAmountText = 16,
        kAmountArrows = 18
    };

    // Records the pointer the manager decides now that the run is over, and how often the result
    // pane was recomputed after the initialisation.
    ~TestFilterDialog() override;

    bool Run() override;
    INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnInitDialog(HWND window, POINT point) override;
    bool OnCommand(int controlId) override;
    void CreateProxies() override;
    void UpdateResultProxy(bool recompute) override;
    bool IsLivePreview() override;

private:
    TestFilterParameters& Settings() const;
    void OnNotify(const XPSSettingNotification& notification);
    // The amount follows the trackbar once the dialog is set up.
    void OnSliderScroll(HWND trackbar);
    // The amount of the trackbar's position, into the parameters and the number box.
    void TakeAmount(int position);

    XDialogSlider amount;
    bool initialised = false;
    int recomputations = 0;
};

#endif
