#ifndef XTAMBERLANEDIALOG_H
#define XTAMBERLANEDIALOG_H

#include "XDialogItem.h"
#include "XDialogSlider.h"
#include "XPSPluginDialog.h"

class XTamberlaneParamRegistry;

// The noise-reduction filter's dialog. For a colour image ("TAMBERLANEDIALOG") four panes: the
// result, the original, and the colour and the luminance parts of the result, with the luminance
// and colour noise settings; for a one-channel image ("TAMBERLANEDIALOGGREY") the result and the
// original with the luminance noise alone. Each setting is a trackbar with a read-only number
// (its position's tenth) and arrows. Moving a trackbar only redraws; the result is computed anew
// when the trackbar lets go of the mouse, on every arrow click, on zoom and after a pane drag.
class XTamberlaneDialog : public XPSPluginDialog
{
public:
    // Unlike the other filters', the result pane lies over control 3.
    enum ControlId
    {
        kResultPane = 3,
        kLuminancePane = 13,
        kChrominancePane = 14,
        kOriginalPane = 15,
        kLuminanceSlider = 11,
        kColourSlider = 12,
        kLuminanceText = 16,
        kColourText = 17,
        kLuminanceArrows = 18,
        kColourArrows = 19
    };

    ~XTamberlaneDialog() override;

    // The greyscale resource when the host image has one channel, else the colour one.
    bool Run() override;
    INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(HWND window, POINT point) override;
    bool OnCommand(int controlId) override;
    void CreateProxies() override;
    // The result computed anew (recompute) or the unfiltered input meanwhile, the original read
    // anew from the host, and for colour images the result's colour and luminance parts.
    void UpdateResultProxy(bool recompute) override;
    bool IsLivePreview() override;

    void OnNotify(const XPSSettingNotification& notification);
    // An arrow click: the trackbar moves by 10 x steps unless that leaves 0 ... 1000, the
    // strength follows the trackbar, and the result is computed anew either way.
    void OnUpDown(int controlId, int steps);
    // Any movement of a trackbar, dragging included.
    void OnSliderScroll(int controlId);
    // Pane 2 shows pane 0's colours at half luminance, pane 3 its luminance alone; colour
    // images only (an assertion failure otherwise).
    void UpdateComponentProxies();

private:
    XTamberlaneParamRegistry& Settings() const;

    XDialogSlider luminanceSlider;
    XDialogSlider colourSlider;
    XDialogItem luminanceArrows;
    XDialogItem colourArrows;
};

// Whether the host image has more than one channel.
bool IsColourImage();

#endif
