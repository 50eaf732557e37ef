#include "XPSFilterRecordLock.h"

#include "AboutRecord.h"
#include "HostCodes.h"
#include "XAssert.h"

namespace
{
// The slots of the call in progress, one set per loaded module. The filter record is
// read only while locked; the basic suite outlives the call for the suite releases.
struct CallSlots
{
    bool locked;
    FilterRecord* filterRecord;
    SPBasicSuite* basicSuite;
    unsigned long callNumber;
};

CallSlots slots = {false, 0, 0, 0};
}

XPSFilterRecordLock::XPSFilterRecordLock(void* record, short selector)
{
    XASSERT(!slots.locked);
    XASSERT(record != 0);
    slots.locked = true;
    ++slots.callNumber;
    slots.filterRecord = 0;
    if (selector == kPSSelectorAbout)
    {
        slots.basicSuite = static_cast<AboutRecord*>(record)->sSPBasic;
    }
    else
    {
        slots.filterRecord = static_cast<FilterRecord*>(record);
        slots.basicSuite = slots.filterRecord->sSPBasic;
    }
}

XPSFilterRecordLock::~XPSFilterRecordLock()
{
    slots.locked = false;
}

FilterRecord* XPSFilterRecordLock::GetFilterRecord()
{
    XASSERT(HasFilterRecord());
    return slots.filterRecord;
}

bool XPSFilterRecordLock::HasFilterRecord()
{
    return slots.locked && slots.filterRecord != 0;
}

SPBasicSuite* XPSFilterRecordLock::GetBasicSuite()
{
    return slots.basicSuite;
}

bool XPSFilterRecordLock::IsLocked()
{
    return slots.locked;
}

unsigned long XPSFilterRecordLock::GetCallNumber()
{
    return slots.callNumber;
}
