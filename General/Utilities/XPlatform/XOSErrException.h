#ifndef XOSERREXCEPTION_H
#define XOSERREXCEPTION_H

#include "XExceptionWithFileAndLine.h"

// A failure code returned by the host: a 16-bit result code, or a 32-bit suite
// error code.
class XOSErrException : public XExceptionWithFileAndLine
{
public:
    explicit XOSErrException(long code);

    long GetCode() const;

    // "OSErr:" followed by the code in decimal.
    std::string GetBasicDescription() const override;
    boost::shared_ptr<XException> Clone() const override;

private:
    long code;
};

#endif
