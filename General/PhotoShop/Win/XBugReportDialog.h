#ifndef XBUGREPORTDIALOG_H
#define XBUGREPORTDIALOG_H

#include <boost/shared_ptr.hpp>

#include "XBugReportContent.h"
#include "XDialog.h"

// Offers to send a report of an internal error to the maker: shows the report text and
// on request opens the user's browser on the maker's report address, whose query
// carries the report. The plug-in keeps one for the process; each report replaces the
// exception kept from an earlier one.
class XBugReportDialog : public XDialog
{
public:
    enum ControlId
    {
        kPrivacyInformation = 0,
        kSendReport = 1,
        kDoNotSend = 2,
        kReportText = 3
    };

    XBugReportDialog();

    // Keeps a clone of the exception and runs the dialog; false when the report could
    // not be shown (the caller then tells the user another way).
    bool ReportException(const XException& exception);

    bool Run() override;
    INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnInitDialog(HWND window);
    bool OnCommand(int id);
    void ShowPrivacyInformation();
    void SendReport();

    boost::shared_ptr<const XException> reported;
    bool shown;
};

// Opens the browser on the report address of the content; tells the user when no
// browser starts.
void SendBugReport(const BugReportContent& content);

#endif
