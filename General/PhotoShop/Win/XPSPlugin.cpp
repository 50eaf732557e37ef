/*
 * Runs the filter for each host selector. Dispatch maps the selector to an operation and turns any
 * exception into a result code plus a report to the user. Parameters only sets the flag that makes
 * Start show the dialog. Start checks the image mode, builds the algorithm and its parameters,
 * runs the dialog when asked while it is registered as the current dialog, saves accepted
 * parameters and runs the algorithm. The About and bug report boxes are created on first use and
 * kept until the plug-in goes.
 */
#include "XPSPlugin.h"

#include "FilterRecord.h"
#include "HostCodes.h"
#include "InitIntelLibraryOnce.h"
#include "WPersistantDataReaderWriterUsingRegistry.h"
#include "XAssert.h"
#include "XBugReportDialog.h"
#include "XDataHolder.h"
#include "XDialogMessageBoxes.h"
#include "XPSAboutDialog.h"
#include "XPSAlgorithm.h"
#include "XPSCurrentException.h"
#include "XPSException.h"
#include "XPSFilterRecordLock.h"
#include "XPSGetStuffFromFilterRecord.h"
#include "XPSMakerAddresses.h"
#include "XPSPluginDialog.h"
#include "XSelfDescriber.h"

namespace
{
bool IsUserAbort(const XException& failure)
{
    // Only the framework's own exception type can carry the user-abort kind; any other exception
    // counts as a real failure.
    const XPSException* const framework = dynamic_cast<const XPSException*>(&failure);
    return framework && framework->GetKind() == XPSException::kUserAborted;
}

void EmptyHostRect(PSRect& rectangle)
{
    rectangle.top = rectangle.left = rectangle.bottom = rectangle.right = 0;
}
}

XPSPlugin::XPSPlugin() : showDialog(false), currentDialog(0)
{
}

XPSPlugin::~XPSPlugin()
{
    bugReportDialog.reset();
    aboutDialog.reset();
}

bool XPSPlugin::About()
{
    return GetAboutDialog().RunAndRethrow();
}

void XPSPlugin::Parameters()
{
    showDialog = true;
}

void XPSPlugin::Prepare()
{
}

bool XPSPlugin::Start()
{
    InitIntelLibraryOnce();
    CheckImageMode();
    boost::shared_ptr<XPSAlgorithm> algorithm = CreateAlgorithm();
    XASSERT(algorithm);
    WPersistantDataReaderWriterUsingRegistry& store = GetParameterStore();
    boost::shared_ptr<XSelfDescriber> parameters = algorithm->CreateParameters(&store);

    bool accepted = true;
    if (showDialog)
    {
        boost::shared_ptr<XPSPluginDialog> dialog = CreateDialog();
        XASSERT(dialog);
        // Makes the dialog findable by the exported dialog procedure during the run, and clears it
        // when the block is left, also through an exception.
        CurrentDialogSetter setter(*this, dialog.get());
        accepted = dialog->RunWithParameters(algorithm, parameters);
        if (accepted)
        {
            // The dialog edited its own object, so the accepted values have to be taken back from
            // it.
            parameters = dialog->GetParameters();
            // Saved before any pixel is processed: the choice survives a failed run.
            store.Save(parameters->Describe(), true /*createSubKey*/);
        }
    }
    // Without the dialog, accepted stays true and the algorithm runs on the parameters as created.
    if (accepted)
        algorithm->Run(*parameters);
    // Reached after a cancel as well; a thrown failure skips it.
    EmptyFilterRectangles();
    return accepted;
}

void XPSPlugin::Continue()
{
}

void XPSPlugin::Finish()
{
}

void XPSPlugin::CheckImageMode()
{
    const std::set<short> supported = GetSupportedImageModes();
    // Any image mode other than the four supported ones throws before a dialog is shown or a pixel
    // is processed.
    if (supported.find(XPSGetStuffFromFilterRecord::GetImageMode()) == supported.end())
        throw XPSException(XPSException::kUnsupportedImage);
}

std::set<short> XPSPlugin::GetSupportedImageModes() const
{
    const short modes[] = {kPSModeGrayScale, kPSModeRGBColor, kPSModeGray16, kPSModeRGB48};
    // The sizeof ratio counts the array's four entries for the range constructor.
    return std::set<short>(modes, modes + sizeof(modes) / sizeof(modes[0]));
}

std::string XPSPlugin::GetAboutText() const
{
    return std::string("Thanks for using a Pellucine product!\n\nVisit us at ") + kMakerWebAddress +
           ", for information, help and frequently asked questions.";
}

void XPSPlugin::Dispatch(short selector, std::intptr_t* /*data: the filter keeps its state itself*/, short* result)
{
    try
    {
        switch (selector)
        {
        case kPSSelectorAbout:
            About();
            break;
        case kPSSelectorParameters:
            Parameters();
            break;
        case kPSSelectorPrepare:
            Prepare();
            break;
        case kPSSelectorStart:
            // False comes only from a cancelled dialog, which the host is told as a user cancel;
            // failures throw and land in the catch.
            if (!Start())
                *result = kPSUserCanceledErr;
            break;
        case kPSSelectorContinue:
            Continue();
            break;
        case kPSSelectorFinish:
            Finish();
            break;
        default:
            *result = kPSFilterBadParameters;
            break;
        }
    }
    catch (...)
    {
        *result = kPSReportedFailure;
        // The result code is set before reporting, so the host learns of the failure even when
        // reporting fails.
        ReportCurrentException();
    }
}

void XPSPlugin::ReportCurrentException()
{
    try
    {
        // The exception being handled reaches ReportFailure as an XException.
        UseCurrentExceptionAsXException([this](const XException& failure) { ReportFailure(failure); });
    }
    catch (...)
    {
        // Reporting failed as well (no memory left for the message): the result word
        // still tells the host that the call failed.
    }
}

void XPSPlugin::ReportFailure(const XException& caught)
{
    // A cancel raised inside a dialog arrives wrapped in the dialog's holder.
    const XException& failure = UnwrapHeldException(caught);
    // A user cancel is not shown at all; the result code already tells the host.
    if (IsUserAbort(failure))
        return;
    // Only failures with a source location go to the bug report; when the report is not shown or
    // fails, the message box follows.
    if (failure.HasSourceLocation() && ShowBugReport(failure))
        return;
    ShowErrorMessage(
        "Could not complete the " + GetProductName() + " command because " + failure.GetDescription() + ".", "");
}

bool XPSPlugin::ShowBugReport(const XException& failure)
{
    try
    {
        // An XException from the bug report itself gives false, so the message box is shown
        // instead.
        return GetBugReportDialog().ReportException(failure);
    }
    catch (const XException&)
    {
        return false;
    }
}

XPSPluginDialog* XPSPlugin::GetCurrentDialog() const
{
    XASSERT(currentDialog != 0);
    return currentDialog;
}

XDialog& XPSPlugin::GetAboutDialog()
{
    // Created on the first call and kept, so the name and version texts are the ones read at that
    // moment.
    if (!aboutDialog)
        aboutDialog.reset(new XPSAboutDialog(GetAboutText(), VersionLine(*this)));
    return *aboutDialog;
}

XBugReportDialog& XPSPlugin::GetBugReportDialog()
{
    if (!bugReportDialog)
        bugReportDialog.reset(new XBugReportDialog());
    return *bugReportDialog;
}

WPersistantDataReaderWriterUsingRegistry& XPSPlugin::GetParameterStore()
{
    // A function-local static: built with the product name on the first call and shared for the
    // rest of the process.
    static WPersistantDataReaderWriterUsingRegistry store(GetProductName());
    return store;
}

void XPSPlugin::EmptyFilterRectangles()
{
    FilterRecord* const record = XPSFilterRecordLock::GetFilterRecord();
    EmptyHostRect(record->inRect);
    EmptyHostRect(record->outRect);
    EmptyHostRect(record->filterRect);
    EmptyHostRect(record->maskRect);
}

XPSPlugin::CurrentDialogSetter::CurrentDialogSetter(XPSPlugin& owner, XPSPluginDialog* dialog) : plugin(owner)
{
    // Dialogs cannot nest: a second setter while a dialog is current fails the assertion.
    XASSERT(plugin.currentDialog == 0);
    plugin.currentDialog = dialog;
}

XPSPlugin::CurrentDialogSetter::~CurrentDialogSetter()
{
    // Cleared, not restored, which matches the rule that there is no nesting.
    plugin.currentDialog = 0;
}

std::string VersionSuffix(const XPSPlugin& plugin)
{
    return plugin.HasVersionSuffix() ? "b" : "";
}

std::string VersionLine(const XPSPlugin& plugin)
{
    // Example: product "Sharpen", version "2.1" with the suffix gives "Sharpen - version 2.1b".
    return plugin.GetProductName() + " - version " + plugin.GetVersionString() + VersionSuffix(plugin);
}
