/*
 * Supplies the fixed assertion text and a copy of itself for exception holders.
 */
#include "XAssertionFailedException.h"

std::string XAssertionFailedException::GetBasicDescription() const
{
    return "An assertion failed.";
}

boost::shared_ptr<XException> XAssertionFailedException::Clone() const
{
    return boost::shared_ptr<XException>(new XAssertionFailedException(*this));
}
