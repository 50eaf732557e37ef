#ifndef XIOEXCEPTION_H
#define XIOEXCEPTION_H

#include "XExceptionWithString.h"

// A failure to find or make a file or folder, described by its message.
class XIOException : public XExceptionWithString
{
public:
    explicit XIOException(const std::string& message);

    // Clones as an XIOException, so a held copy keeps its class.
    boost::shared_ptr<XException> Clone() const override;
};

#endif
