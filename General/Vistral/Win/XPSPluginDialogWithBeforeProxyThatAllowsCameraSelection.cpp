/*
 * Connects the dialog's Make and Model lists to the camera selection held by the edited
 * parameters. InitCameraSelection sets up the labels, the status line and the lists from the known
 * camera collection, then selects the current choice. Selection changes reach OnCameraListCommand
 * through RouteCameraAndSettingMessage and OnCameraListSelectionChanged. OnCameraListCommand
 * writes the choice into the selection, then refreshes the lists, the status and message lines,
 * and recomputes the result pane. Every step reaches the parameters through
 * GetOTFInformationParameters, which requires them to be parameters that model the lens.
 */
#include "XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection.h"

#include "CameraPlaceholders.h"
#include "XAssert.h"
#include "XKnownCameraCollection.h"
#include "XParametersThatCanProvideOTFInformation.h"
#include "XPixelSizeFromUserCameraSelection.h"

XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection::XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection()
{
}

XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection::~XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection()
{
}

void XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection::InitCameraSelection(HWND window, POINT /*point*/)
{
    makeLabel.Attach(window, kMakeLabel);
    modelLabel.Attach(window, kModelLabel);
    SetItemText(kCameraStatusLine, CameraStatusLabel());
    // SetupCameraLists must run first: FillModelList selects entries by their exact text, so the
    // lists need their entries before it runs.
    SetupCameraLists();
    FillModelList();
}

bool XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection::OnCameraListCommand(int controlId)
{
    if (controlId == kMakeList)
        SelectMake(makeList.GetSelectedText());
    else if (controlId == kModelList)
        GetOTFInformationParameters().GetCameraSelection()->SetModel(modelList.GetSelectedText());
    else
        return false;
    // Refilling after either change keeps the Model list on the models of the make now selected;
    // after SelectMake it shows the new make's models with the placeholder chosen.
    FillModelList();
    SetItemText(kCameraStatusLine, CameraStatusLabel());
    UpdateCameraMessage();
    // The result pane follows the new optics at once.
    UpdateResultProxy(true);
    RedrawProxies();
    XUpdateWindow();
    return true;
}

XParametersThatCanProvideOTFInformation&
XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection::GetOTFInformationParameters() const
{
    // A failed cast gives a null pointer, and the assertion catches it before it is dereferenced.
    XParametersThatCanProvideOTFInformation* const parameters =
        dynamic_cast<XParametersThatCanProvideOTFInformation*>(&GetEditedParameters());
    XASSERT(parameters != 0);
    return *parameters;
}

std::string XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection::CameraStatusLabel() const
{
    return CameraSelectionActive(GetOTFInformationParameters()) ? "Vistral: on" : "Vistral: off";
}

void XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection::UpdateCameraMessage()
{
    SetItemText(kCameraMessageLine, GetOTFInformationParameters().GetCameraStatusMessage(true /*withSuggestion*/));
}

void XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection::SetupCameraLists()
{
    const XKnownCameraCollection& cameras = GetKnownCameraCollection();
    makeList.Setup(GetWindow(), kMakeList, *cameras.GetManufacturers());
    // The placeholder make is selected: its list holds only the model placeholder.
    modelList.Setup(GetWindow(), kModelList, *cameras.GetModels(makeList.GetSelectedText()));
    // The message line below is still updated when the lists and labels are hidden.
    if (!GetOTFInformationParameters().CameraSelectionApplies())
    {
        makeLabel.Hide();
        modelLabel.Hide();
        makeList.Hide();
        modelList.Hide();
    }
    UpdateCameraMessage();
}

void XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection::FillModelList()
{
    const XParametersThatCanProvideOTFInformation& parameters = GetOTFInformationParameters();
    if (!parameters.CameraSelectionApplies())
        return;
    const boost::shared_ptr<XPixelSizeFromUserCameraSelection> selection = parameters.GetCameraSelection();
    // The exact entries: a search by the beginning of the text would show "D70s" for "D70".
    makeList.SelectExactText(selection->GetManufacturer());
    // GetModels fails an assertion for a manufacturer the collection does not list, so the
    // selection's manufacturer must be a known one.
    FillCameraComboBox(modelList, *GetKnownCameraCollection().GetModels(selection->GetManufacturer()));
    modelList.SelectExactText(selection->GetModel());
}

void XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection::SelectMake(const std::string& manufacturer)
{
    const boost::shared_ptr<XPixelSizeFromUserCameraSelection> selection =
        GetOTFInformationParameters().GetCameraSelection();
    selection->SetManufacturer(manufacturer, false /*resetModel*/);
    selection->SetModel(CameraModelPlaceholder());
}

INT_PTR XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection::RouteCameraAndSettingMessage(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam,
    const std::function<void(const XPSSettingNotification&)>& onNotify,
    const std::function<void(HWND)>& onTrackbarScroll)
{
    if (OnCameraListSelectionChanged(*this, window, message, wParam, lParam))
        return TRUE;
    return RouteSettingMessage(window, message, wParam, lParam, onNotify, onTrackbarScroll);
}

bool OnCameraListSelectionChanged(XPSPluginDialogWithBeforeProxyThatAllowsCameraSelection& dialog, HWND /*window*/,
                                  UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    // Because of the && order, OnCameraListCommand runs only for CBN_SELCHANGE and takes the
    // control id from LOWORD. A change in control 203 selects a make; a change in any other combo
    // box returns false and goes on to RouteSettingMessage.
    return message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE && dialog.OnCameraListCommand(LOWORD(wParam));
}

void FillCameraComboBox(XDialogList& list, const std::vector<std::string>& texts)
{
    list.Fill(texts);
}
