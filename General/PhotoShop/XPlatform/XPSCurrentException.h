#ifndef XPSCURRENTEXCEPTION_H
#define XPSCURRENTEXCEPTION_H

#include <new>

#include "XException.h"
#include "XExceptionWithString.h"
#include "XPSException.h"

// Hands the exception being handled to `use` as an XException. Exceptions of other
// families are replaced by the XException that reports them to the user: memory
// exhaustion by the out-of-memory kind, anything else by a generic internal error.
// Call only inside a catch block; what `use` throws leaves this function.
template <class Use>
void UseCurrentExceptionAsXException(Use use)
{
    try
    {
        throw;
    }
    catch (const XException& exception)
    {
        use(exception);
    }
    catch (const std::bad_alloc&)
    {
        use(XPSException(XPSException::kOutOfMemory));
    }
    catch (...)
    {
        use(XExceptionWithString("an internal error occurred"));
    }
}

// The exception a holder carries, through any depth of holders; the exception itself
// when it is not a holder or holds nothing.
const XException& UnwrapHeldException(const XException& exception);

#endif
