#ifndef XPSPLUGINDIALOGWITHBEFOREPROXYTHATALLOWSCAMERASELECTION_H
#define XPSPLUGINDIALOGWITHBEFOREPROXYTHATALLOWSCAMERASELECTION_H

#include <string>
#include <vector>

#include "XDialogList.h"
#include "XPSPluginDialogWithBeforeProxy.h"

class XParametersThatCanProvideOTFInformation;

// The dialog of a filter that models the lens: below its settings a status line
// ("Vistral: on" or "Vistral: off"), a message line saying where the lens data come from,
// and the Make and Model lists of the known cameras, shown when the image's EXIF data
// give the f-number but not the pixel size. A choice changes the camera selection of the
// edited parameters, is remembered at once for later runs, and recomputes the result pane.
class XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection : public XPSPluginDialogWithBeforeProxy
{
public:
    enum CameraControl
    {
        kCameraStatusLine = 200,
        kCameraMessageLine = 201,
        kMakeLabel = 202,
        kMakeList = 203,
        kModelLabel = 204,
        kModelList = 205
    };

    XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection();
    ~XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection() override;

    // The product's OnInitDialog calls it right after InitDialog: labels, status line,
    // lists and message line.
    void InitCameraSelection(HWND window, POINT point);
    // A selection change in the Make (203) or Model (205) list; false for other controls.
    bool OnCameraListCommand(int controlId);

    // The edited parameters as parameters that model the lens; an assertion failure for
    // parameters of another kind.
    XParametersThatCanProvideOTFInformation& GetOTFInformationParameters() const;
    // "Vistral: on" while the lens follows the physical model, else "Vistral: off".
    std::string CameraStatusLabel() const;
    void UpdateCameraMessage();
    // Fills the lists with the placeholders' entries and hides them (and their labels)
    // when no camera is to be chosen.
    void SetupCameraLists();
    // Brings the lists in line with the camera selection.
    void FillModelList();
    // A new make always drops the model.
    void SelectMake(const std::string& manufacturer);

protected:
    // A product's routing: a camera list's selection change first (TRUE when handled), then
    // RouteSettingMessage.
    INT_PTR RouteCameraAndSettingMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         const std::function<void(const XPSSettingNotification&)>& onNotify,
                                         const std::function<void(HWND)>& onTrackbarScroll);

private:
    XDialogList makeList;
    XDialogList modelList;
    XDialogItem makeLabel;
    XDialogItem modelLabel;
};

// Hands a WM_COMMAND with CBN_SELCHANGE to the dialog's camera lists; true when they
// handled it.
bool OnCameraListSelectionChanged(XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection& dialog, HWND window,
                                  UINT message, WPARAM wParam, LPARAM lParam);

// Clears the list, inserts the texts in order and selects the first.
void FillCameraComboBox(XDialogList& list, const std::vector<std::string>& texts);

#endif
