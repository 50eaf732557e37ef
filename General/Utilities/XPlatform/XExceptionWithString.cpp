/*
 * Stores the message given at construction, returns it as the basic description, and clones by
 * copying itself.
 */
#include "XExceptionWithString.h"

XExceptionWithString::XExceptionWithString(const std::string& message) : message(message)
{
}

std::string XExceptionWithString::GetBasicDescription() const
{
    return message;
}

boost::shared_ptr<XException> XExceptionWithString::Clone() const
{
    return boost::shared_ptr<XException>(new XExceptionWithString(*this));
}
