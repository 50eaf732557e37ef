#ifndef XPSABOUTDIALOG_H
#define XPSABOUTDIALOG_H

#include <string>

#include "XDialog.h"

// The About box: the maker's logo, the About text, the product's version line, a button
// that opens the maker's web site through the host, and OK. The plug-in creates it on
// the first About and keeps it; at most one lives at a time, and its exported dialog
// procedure finds it as the live box.
class XPSAboutDialog : public XDialog
{
public:
    enum ControlId
    {
        kOK = 1,
        kAboutText = 3,
        kWebSiteButton = 4,
        kVersionLine = 6
    };

    // A second live box fails an assertion.
    XPSAboutDialog(const std::string& aboutText, const std::string& versionLine);
    ~XPSAboutDialog() override;

    // The live box; an assertion failure when there is none.
    static XPSAboutDialog& GetLiveAboutDialog();

    bool Run() override;
    INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void InitDialog(HWND window);

private:
    std::string aboutText;
    std::string versionLine;
};

#endif
