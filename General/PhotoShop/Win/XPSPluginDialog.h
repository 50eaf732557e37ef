#ifndef XPSPLUGINDIALOG_H
#define XPSPLUGINDIALOG_H

#include <boost/shared_ptr.hpp>

#include "XDialog.h"

class XPSAlgorithm;
class XSelfDescriber;

// The dialog a filter shows before it processes the image. The plug-in's Start runs it
// on the Start's algorithm and parameters; the dialog edits a clone of the parameters.
class XPSPluginDialog : public XDialog
{
public:
    // Keeps a clone of the parameters for editing, runs modally, raises what the dialog
    // procedure caught, and returns true for OK.
    virtual bool RunWithParameters(boost::shared_ptr<XPSAlgorithm> algorithm,
                                   boost::shared_ptr<XSelfDescriber> parameters) = 0;

    // The edited clone.
    virtual boost::shared_ptr<XSelfDescriber> GetParameters() const = 0;
};

#endif
