#include "TestFilterDialog.h"

#include "FilterRecord.h"
#include "TestFilterAlgorithm.h"
#include "TestFilterOptions.h"
#include "TestFilterParameters.h"
#include "XPSDialogProcedures.h"
#include "XPSFilterRecordLock.h"
#include "XPSPlugin.h"
#include "XPSPluginInstance.h"

bool TestFilterDialog::RunWithParameters(boost::shared_ptr<XPSAlgorithm> /*algorithm*/,
                                         boost::shared_ptr<XSelfDescriber> startParameters)
{
    parameters = startParameters->Clone();
    return RunAndRethrow();
}

boost::shared_ptr<XSelfDescriber> TestFilterDialog::GetParameters() const
{
    return parameters;
}

bool TestFilterDialog::Run()
{
    const HWND parent = static_cast<HWND>(XPSFilterRecordLock::GetFilterRecord()->platformData->hwnd);
    return DialogBoxParamA(GetPluginInstance(), "TESTFILTERDIALOG", parent, StaticXPSPluginDialogEventHandler, 0) == 1;
}

INT_PTR TestFilterDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    TestFilterParameters& settings = dynamic_cast<TestFilterParameters&>(*parameters);
    if (message == WM_INITDIALOG)
    {
        SetWindow(window);
        CheckDlgButton(window, kInvert, settings.Inverts() ? BST_CHECKED : BST_UNCHECKED);
        SetItemText(kVersionLine, VersionLine(GetPlugin()));
        RaiseTestFailure(GetTestFilterOption("DialogFailure"));
        return TRUE;
    }
    if (message == WM_COMMAND)
    {
        switch (LOWORD(wParam))
        {
        case IDOK:
            settings.SetInverts(IsDlgButtonChecked(window, kInvert) == BST_CHECKED);
            EndDialog(1);
            return TRUE;
        case IDCANCEL:
            EndDialog(0);
            return TRUE;
        }
    }
    return FALSE;
}
