#ifndef XPSFILTERRECORDLOCK_H
#define XPSFILTERRECORDLOCK_H

#include "FilterRecord.h"

// Marks one host call in progress and makes its records reachable from every part of
// the filter. It is not a mutex: a second lock while one is alive (a nested call) is a
// programming error and fails an assertion. With the About selector the host passes
// an About record and no filter record is reachable; every other selector passes the
// FilterRecord of the call.
class XPSFilterRecordLock
{
public:
    // Refuses a nested call or a null record (assertion) before taking the lock, so a
    // refused call leaves the lock as it was.
    XPSFilterRecordLock(void* record, short selector);
    ~XPSFilterRecordLock();

    // The FilterRecord of the locked call; an assertion failure when there is none.
    static FilterRecord* GetFilterRecord();
    // Whether a FilterRecord is locked (false during About and between calls).
    static bool HasFilterRecord();
    // The basic suite of the last locked call; null when no call has delivered one.
    static SPBasicSuite* GetBasicSuite();
    static bool IsLocked();
    // A number that changes with every lock taken: what one host call has read from
    // the host's document may be kept for the rest of that call, never longer.
    static unsigned long GetCallNumber();

private:
    XPSFilterRecordLock(const XPSFilterRecordLock&);
    XPSFilterRecordLock& operator=(const XPSFilterRecordLock&);
};

#endif
