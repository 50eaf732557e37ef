/*
 * Runs the About box as a modal dialog. The constructor registers the object as the one live box,
 * and the exported procedure finds it there for every message and forwards the message to
 * DialogProc. OK ends the run with 1, while the web site button opens the maker's address through
 * the host and leaves the box open. An exception from a handler ends the box through
 * EndDialogAfterFailure, which keeps the exception in the box.
 */
#include "XPSAboutDialog.h"

#include "XAssert.h"
#include "XPSBrowseURLThroughHost.h"
#include "XPSDialogProcedures.h"
#include "XPSMakerAddresses.h"
#include "XPSPluginInstance.h"

namespace
{
XPSAboutDialog* liveAboutDialog = 0;
}

XPSAboutDialog::XPSAboutDialog(const std::string& aboutText, const std::string& versionLine)
    : aboutText(aboutText), versionLine(versionLine)
{
    XASSERT(liveAboutDialog == 0);
    liveAboutDialog = this;
}

XPSAboutDialog::~XPSAboutDialog()
{
    // Cleared so that a later box can register itself without failing the constructor's assertion.
    liveAboutDialog = 0;
}

XPSAboutDialog& XPSAboutDialog::GetLiveAboutDialog()
{
    XASSERT(liveAboutDialog != 0);
    return *liveAboutDialog;
}

bool XPSAboutDialog::Run()
{
    // True only when OK ended the box with 1. A failure ends it with FALSE, and a box that cannot
    // be created gives -1, so both count as false.
    return DialogBoxParamA(GetPluginInstance(), "ABOUTDIALOG", GetActiveWindow(), StaticGlobalAboutEventHandler, 0) ==
           1;
}

INT_PTR XPSAboutDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    if (message == WM_INITDIALOG)
    {
        InitDialog(window);
        return 0;
    }
    if (message == WM_COMMAND)
    {
        switch (LOWORD(wParam))
        {
        case kOK:
            ::EndDialog(window, 1);
            return 1;
        case kWebSiteButton:
            BrowseURLThroughHost(kMakerWebAddress);
            return 0;
        }
    }
    return 0;
}

void XPSAboutDialog::InitDialog(HWND window)
{
    SetWindow(window);
    SetItemText(kAboutText, aboutText);
    SetItemText(kVersionLine, versionLine);
}

INT_PTR PS_DIALOG_PROC StaticGlobalAboutEventHandler(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Stays null when looking up the live box throws, so that failure ends the box without being
    // kept.
    XDialog* box = 0;
    try
    {
        box = &XPSAboutDialog::GetLiveAboutDialog();
        return box->DialogProc(window, message, wParam, lParam);
    }
    catch (...)
    {
        // A failure while the web site is opened ends the box; About reports it afterwards.
        return EndDialogAfterFailure(window, box);
    }
}
