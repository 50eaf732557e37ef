#ifndef XPSPLUGIN_H
#define XPSPLUGIN_H

#include <cstdint>
#include <set>
#include <string>

#include <boost/scoped_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <windows.h>

// <windows.h> maps CreateDialog to a macro of the dialog API; the plug-in's operation
// keeps its own name in every translation unit that includes this header.
#ifdef CreateDialog
#undef CreateDialog
#endif

class XBugReportDialog;
class XDialog;
class XException;
class XPSAlgorithm;
class XPSPluginDialog;
class WPersistantDataReaderWriterUsingRegistry;

// The one object per process that stands for the filter towards the host. The entry
// point dispatches each host selector to one of its operations; the base class runs the
// whole filter (image-mode check, algorithm, saved parameters, optional dialog,
// processing) and each product supplies its name, version, About text, algorithm and
// dialog.
class XPSPlugin
{
public:
    XPSPlugin();
    virtual ~XPSPlugin();

    virtual std::string GetProductName() const = 0;
    virtual std::string GetVersionString() const = 0;
    // Whether the version carries the suffix "b".
    virtual bool HasVersionSuffix() const = 0;
    virtual boost::shared_ptr<XPSAlgorithm> CreateAlgorithm() = 0;
    virtual boost::shared_ptr<XPSPluginDialog> CreateDialog() = 0;

    // Shows the About box; the result of its run.
    virtual bool About();
    // Asks for the dialog at this and every later Start of the process.
    virtual void Parameters();
    virtual void Prepare();
    // Runs the filter; false only when the user cancels the dialog. Failures are thrown.
    virtual bool Start();
    virtual void Continue();
    virtual void Finish();
    // Throws XPSException kind 2 when the host's image mode is not supported.
    virtual void CheckImageMode();
    // Greyscale, RGB, 16-bit greyscale and 48-bit RGB.
    virtual std::set<short> GetSupportedImageModes() const;
    virtual std::string GetAboutText() const;

    // Runs the operation of a host selector and reports what fails: *result becomes 1
    // after a failure (the user has been told, or cancelled), -128 after a cancelled
    // dialog, -30100 for an unknown selector. Nothing is thrown.
    void Dispatch(short selector, std::intptr_t* data, short* result);

    // Tells the user about the exception being handled: silently for the user's cancel,
    // with the bug report for an internal error, else in a message box. Call only inside
    // a catch block; nothing is thrown.
    void ReportCurrentException();

    // The filter dialog while Start runs it; an assertion failure at any other time.
    XPSPluginDialog* GetCurrentDialog() const;

    XDialog& GetAboutDialog();
    XBugReportDialog& GetBugReportDialog();

    // The registry store of the product's parameters, under the product's name.
    WPersistantDataReaderWriterUsingRegistry& GetParameterStore();

    // Makes a dialog the plug-in's current dialog for its own lifetime.
    class CurrentDialogSetter
    {
    public:
        CurrentDialogSetter(XPSPlugin& plugin, XPSPluginDialog* dialog);
        ~CurrentDialogSetter();

    private:
        CurrentDialogSetter(const CurrentDialogSetter&);
        CurrentDialogSetter& operator=(const CurrentDialogSetter&);

        XPSPlugin& plugin;
    };

private:
    XPSPlugin(const XPSPlugin&);
    XPSPlugin& operator=(const XPSPlugin&);

    void ReportFailure(const XException& failure);
    bool ShowBugReport(const XException& failure);
    // Empties the filter, input, output and mask rectangles so that the host asks for
    // nothing more.
    void EmptyFilterRectangles();

    boost::scoped_ptr<XDialog> aboutDialog;
    boost::scoped_ptr<XBugReportDialog> bugReportDialog;
    bool showDialog;
    XPSPluginDialog* currentDialog;
};

// "b" when the plug-in's version has the suffix, else empty.
std::string VersionSuffix(const XPSPlugin& plugin);

// Product name + " - version " + version + suffix: the version line of the About box
// and of every filter dialog.
std::string VersionLine(const XPSPlugin& plugin);

// The plug-in object of the process, created on first use by CreatePlugin.
XPSPlugin& GetPlugin();

// Defined once by every product: a new object of its plug-in class.
boost::shared_ptr<XPSPlugin> CreatePlugin();

#endif
