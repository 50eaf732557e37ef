#ifndef XPSEXCEPTION_H
#define XPSEXCEPTION_H

#include "XExceptionWithFileAndLine.h"

// A failure of the host framework that the user is told about, named by its kind:
// kind 1 is the user's cancel (reported silently), kind 2 an image the filter cannot
// process. It is thrown without a source location, so the dispatcher shows its text
// in a message box rather than offering a bug report.
class XPSException : public XExceptionWithFileAndLine
{
public:
    enum Kind
    {
        kUserAborted = 1,
        kUnsupportedImage = 2,
        kInformationUnavailable = 3,
        kOutOfMemory = 4
    };

    explicit XPSException(short kind);

    short GetKind() const;

    // The kind's text, or "a Photoshop error occurred" for a kind without one.
    static std::string GetKindText(short kind);

    std::string GetBasicDescription() const override;
    boost::shared_ptr<XException> Clone() const override;

private:
    short kind;
};

#endif
