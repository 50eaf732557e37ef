#include "XPSDialogProcedures.h"

#include "XDialog.h"
#include "XPSCurrentException.h"
#include "XPSPlugin.h"
#include "XPSPluginDialog.h"

INT_PTR EndDialogAfterFailure(HWND window, XDialog* keeper)
{
    try
    {
        if (keeper)
            UseCurrentExceptionAsXException([keeper](const XException& failure) { keeper->HoldException(failure); });
    }
    catch (...)
    {
        // Not even a copy could be kept: the dialog still ends, and its run reports
        // nothing.
    }
    ::EndDialog(window, FALSE);
    return 0;
}

INT_PTR PS_DIALOG_PROC StaticXPSPluginDialogEventHandler(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    XDialog* dialog = 0;
    try
    {
        dialog = GetPlugin().GetCurrentDialog();
        return dialog->DialogProc(window, message, wParam, lParam);
    }
    catch (...)
    {
        return EndDialogAfterFailure(window, dialog);
    }
}
