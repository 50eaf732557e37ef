#ifndef XPSDIALOGPROCEDURES_H
#define XPSDIALOGPROCEDURES_H

#include <windows.h>

#include "HostCallingConventions.h"

class XDialog;

// The dialog procedures Windows calls for the plug-in's dialogs, exported under their
// decorated standard-call names (_Name@16). Each forwards to the dialog object's
// DialogProc and lets no exception through the Windows message loop.
extern "C" {
// The filter dialog that the plug-in's Start runs.
INT_PTR PS_DIALOG_PROC StaticXPSPluginDialogEventHandler(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The About box.
INT_PTR PS_DIALOG_PROC StaticGlobalAboutEventHandler(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The bug report.
INT_PTR PS_DIALOG_PROC XStaticBugReportDialogHandler(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
}

// Ends a dialog whose procedure failed, from inside the catch block: the failure is kept
// in `keeper` (when there is one) for the code that ran the dialog to raise, and the
// dialog ends with 0. Returns 0 for Windows.
INT_PTR EndDialogAfterFailure(HWND window, XDialog* keeper);

#endif
