#ifndef TESTFILTERDIALOG_H
#define TESTFILTERDIALOG_H

#include "XPSPluginDialog.h"

// The test filter's dialog: an "Invert" check box, OK and Cancel. It raises the failure
// of the DialogFailure option while it initialises.
class TestFilterDialog : public XPSPluginDialog
{
public:
    enum ControlId
    {
        kInvert = 10,
        kVersionLine = 100
    };

    bool RunWithParameters(boost::shared_ptr<XPSAlgorithm> algorithm,
                           boost::shared_ptr<XSelfDescriber> parameters) override;
    boost::shared_ptr<XSelfDescriber> GetParameters() const override;

    bool Run() override;
    INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    boost::shared_ptr<XSelfDescriber> parameters;
};

#endif
