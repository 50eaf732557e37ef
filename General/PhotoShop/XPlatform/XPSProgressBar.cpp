/*
 * Forwards progress to the host's progress callback in thousandths, and turns the host's abort
 * answer into a user-aborted exception.
 */
#include "XPSProgressBar.h"

#include "XPSException.h"
#include "XPSFilterRecordLock.h"

XPSProgressBar::XPSProgressBar(std::uint32_t stepCount, bool quiet) : XProgressBarWithSubRange(stepCount, quiet)
{
}

void XPSProgressBar::ReportFraction(float fraction)
{
    const FilterRecord* record = XPSFilterRecordLock::GetFilterRecord();
    // Truncated, so 0.9995 reports 999.
    const int thousandths = int(fraction * 1000.0f);
    record->progressProc(thousandths, 1000);
    if (record->abortProc())
        throw XPSException(XPSException::kUserAborted);
}
