/*
 * Implements XPSException, whose user-facing text comes from a table keyed by kind. The table is
 * built once, on first use, as a function-local static filled through FillKindTexts.
 * GetBasicDescription and the static GetKindText both read it, and a kind without an entry gets
 * the default message.
 */
#include "XPSException.h"

#include "XErrorMessageTable.h"

namespace
{
void FillKindTexts(XErrorMessageTable& table)
{
    table.SetDefaultMessage("a Photoshop error occurred");
    table.AddMessage(XPSException::kUserAborted, "the user aborted the operation");
    table.AddMessage(XPSException::kUnsupportedImage,
                     "the filter requires either 3 channels representing an RGB image or 1 channel "
                     "representing a greyscale image");
    table.AddMessage(XPSException::kInformationUnavailable,
                     "Photoshop could not provide a requested item of information");
    table.AddMessage(XPSException::kOutOfMemory,
                     "Photoshop could not allocate enough memory. Try selecting a smaller part of the "
                     "image for processing");
}

const XErrorMessageTable& KindTexts()
{
    // A function-local static is built on its first call, so it is never read before it exists,
    // whatever order the other global constructors run in.
    static const XErrorMessageTable table(FillKindTexts);
    return table;
}
}

XPSException::XPSException(short kind) : kind(kind)
{
}

short XPSException::GetKind() const
{
    return kind;
}

std::string XPSException::GetKindText(short kind)
{
    return KindTexts().GetMessage(kind);
}

std::string XPSException::GetBasicDescription() const
{
    return GetKindText(kind);
}

boost::shared_ptr<XException> XPSException::Clone() const
{
    // Copies the whole XPSException so that the clone keeps its kind.
    return boost::shared_ptr<XException>(new XPSException(*this));
}
