/*
 * Carries the prepared text of a failed boost check as its whole description; cloning copies that
 * text.
 */
#include "XBoostAssertionException.h"

XBoostAssertionException::XBoostAssertionException(const std::string& text) : text(text)
{
}

std::string XBoostAssertionException::GetDescription() const
{
    return text;
}

bool XBoostAssertionException::HasSourceLocation() const
{
    // The text already names the file and the line.
    return true;
}

boost::shared_ptr<XException> XBoostAssertionException::Clone() const
{
    return boost::shared_ptr<XException>(new XBoostAssertionException(*this));
}
