/*
 * Passes the message to the string exception and clones as an XIOException.
 */
#include "XIOException.h"

XIOException::XIOException(const std::string& message) : XExceptionWithString(message)
{
}

boost::shared_ptr<XException> XIOException::Clone() const
{
    return boost::shared_ptr<XException>(new XIOException(*this));
}
