/*
 * Stores a host failure code, describes it as "OSErr:" plus the decimal code (-43 gives
 * "OSErr:-43"), and clones as its own class.
 */
#include "XOSErrException.h"

#include "XStringUtilities.h"

XOSErrException::XOSErrException(long code) : code(code)
{
}

long XOSErrException::GetCode() const
{
    return code;
}

std::string XOSErrException::GetBasicDescription() const
{
    return "OSErr:" + LongToString(code);
}

boost::shared_ptr<XException> XOSErrException::Clone() const
{
    return boost::shared_ptr<XException>(new XOSErrException(*this));
}
