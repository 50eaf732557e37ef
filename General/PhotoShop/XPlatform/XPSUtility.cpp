/*
 * Advances the host's filter state, turning a user cancel into the quiet XPSException and any
 * other result besides kPSNoErr into XOSErrException.
 */
#include "XPSUtility.h"

#include "HostCodes.h"
#include "XOSErrException.h"
#include "XPSException.h"
#include "XPSFilterRecordLock.h"

void AdvanceHostState()
{
    const PSOSErr result = XPSFilterRecordLock::GetFilterRecord()->advanceState();
    if (result == kPSNoErr)
        return;
    if (result == kPSUserCanceledErr)
        throw XPSException(XPSException::kUserAborted);
    XTHROW_WITH_FILE_AND_LINE(XOSErrException(result));
}
