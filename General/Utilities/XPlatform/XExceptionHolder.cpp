/*
 * Keeps a private clone of the held exception and forwards the description and location queries to
 * it. Copying, assigning and cloning the holder each clone the held exception again, so no two
 * holders share one.
 */
#include "XExceptionHolder.h"

#include "XAssert.h"

namespace
{
boost::shared_ptr<XException> CloneOrNothing(const boost::shared_ptr<XException>& exception)
{
    // An empty holder copies as empty rather than dereferencing null.
    if (!exception)
        return boost::shared_ptr<XException>();
    return exception->Clone();
}
}

XExceptionHolder::XExceptionHolder()
{
}

XExceptionHolder::XExceptionHolder(const XExceptionHolder& other) : XException(other), held(CloneOrNothing(other.held))
{
}

XExceptionHolder& XExceptionHolder::operator=(const XExceptionHolder& other)
{
    held = CloneOrNothing(other.held);
    return *this;
}

void XExceptionHolder::Hold(const XException& exception)
{
    held = exception.Clone();
}

bool XExceptionHolder::IsHeld() const
{
    return static_cast<bool>(held);
}

const XException& XExceptionHolder::GetHeld() const
{
    XASSERT(IsHeld());
    return *held;
}

void XExceptionHolder::RethrowIfHeld() const
{
    if (IsHeld())
        throw *this;
}

std::string XExceptionHolder::GetDescription() const
{
    return IsHeld() ? held->GetDescription() : std::string();
}

bool XExceptionHolder::HasSourceLocation() const
{
    return IsHeld() && held->HasSourceLocation();
}

boost::shared_ptr<XException> XExceptionHolder::Clone() const
{
    return boost::shared_ptr<XException>(new XExceptionHolder(*this));
}
