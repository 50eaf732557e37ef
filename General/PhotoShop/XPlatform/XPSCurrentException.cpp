/*
 * Follows nested exception holders recursively down to the innermost held exception, or returns
 * the exception itself.
 */
#include "XPSCurrentException.h"

#include "XExceptionHolder.h"

const XException& UnwrapHeldException(const XException& exception)
{
    const XExceptionHolder* const holder = dynamic_cast<const XExceptionHolder*>(&exception);
    if (holder && holder->IsHeld())
        return UnwrapHeldException(holder->GetHeld());
    return exception;
}
