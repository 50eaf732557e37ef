/*
 * Runs a modal dialog that shows the report text for the kept exception and, on the send button,
 * opens the browser at the report address. ReportException clones the exception and clears shown
 * before Run; WM_INITDIALOG fills the text and only then sets shown, so the result tells whether
 * the dialog ever appeared. The static handler routes every message to the plug-in's own dialog,
 * so reports must go through that instance.
 */
#include "XBugReportDialog.h"

#include "XDefaultBrowser.h"
#include "XDialogMessageBoxes.h"
#include "XException.h"
#include "XPSDialogProcedures.h"
#include "XPSMakerAddresses.h"
#include "XPSPlugin.h"
#include "XPSPluginInstance.h"

XBugReportDialog::XBugReportDialog() : shown(false)
{
}

bool XBugReportDialog::ReportException(const XException& exception)
{
    reported = exception.Clone();
    shown = false;
    Run();
    // Run's result, sent or not, is dropped; the caller learns only whether the dialog appeared.
    return shown;
}

bool XBugReportDialog::Run()
{
    // Only EndDialog(1), from the send button, counts as true; a dialog that cannot be created
    // returns 0 or -1.
    return DialogBoxParamA(GetPluginInstance(), "BUGREPORTDIALOG", GetActiveWindow(), XStaticBugReportDialogHandler,
                           0) == 1;
}

INT_PTR XBugReportDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    if (message == WM_INITDIALOG)
    {
        OnInitDialog(window);
        // Returning 0 tells Windows not to set the default keyboard focus.
        return 0;
    }
    // A high word of 0 is a menu command or a button click (BN_CLICKED); accelerators and other
    // notifications fall through unhandled.
    if (message == WM_COMMAND && HIWORD(wParam) == 0)
        return OnCommand(LOWORD(wParam)) ? 1 : 0;
    return 0;
}

void XBugReportDialog::OnInitDialog(HWND window)
{
    SetWindow(window);
    SetItemText(kReportText, BugReportText(MakeBugReportContent(*reported)));
    // Set after the text is filled, so an exception while building the report leaves shown false.
    shown = true;
}

bool XBugReportDialog::OnCommand(int id)
{
    switch (id)
    {
    case kPrivacyInformation:
        ShowPrivacyInformation();
        return true;
    case kSendReport:
        SendReport();
        // Ends with 1 even when no browser opened, since SendBugReport has already told the user.
        EndDialog(1);
        return true;
    case kDoNotSend:
        EndDialog(0);
        return true;
    default:
        return false;
    }
}

void XBugReportDialog::ShowPrivacyInformation()
{
    ShowInformationMessage(
        "Any information which you make available to us will be held and processed in accordance with the "
        "requirements of the UK 1998 Data Protection Act.\n\n"
        "We confirm that, when you send any information to us via this bug reporting module, it will remain entirely "
        "confidential and will not be made available to any other company. We will use the information for the sole "
        "means of diagnosing and fixing the issue.\n\n"
        "The only information that will be sent to us is the information displayed to you. No further information "
        "that could identify you, your machine, or the image you are working on will be be sent, except, if you "
        "wish, your email address, which we will ask for if you decide to send the report to us.",
        "Privacy Information");
}

void XBugReportDialog::SendReport()
{
    // The content is gathered anew rather than taken from the shown text, so it reflects the
    // record and system at the moment of sending.
    SendBugReport(MakeBugReportContent(*reported));
}

void SendBugReport(const BugReportContent& content)
{
    const XPSPlugin& plugin = GetPlugin();
    if (!OpenURLInDefaultBrowser(BugReportURL(plugin.GetProductName(), plugin.GetVersionString(), content)))
        ShowErrorMessage(std::string("Sorry! Couldn't open browser. Please email ") + kSupportEMailAddress + ".",
                         "Error opening browser");
}

INT_PTR PS_DIALOG_PROC XStaticBugReportDialogHandler(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try
    {
        return GetPlugin().GetBugReportDialog().DialogProc(window, message, wParam, lParam);
    }
    catch (...)
    {
        // The report of a failure must not fail in turn: the dialog ends and the
        // exception is dropped.
        return EndDialogAfterFailure(window, 0);
    }
}
