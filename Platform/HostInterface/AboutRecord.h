#ifndef ABOUTRECORD_H
#define ABOUTRECORD_H

#include "FilterRecord.h"
#include "HostSuites.h"

// What the host passes instead of a FilterRecord with the About selector.
struct AboutRecord
{
    PSPlatformData* platformData;
    SPBasicSuite* sSPBasic; // second field: the basic suite
    void* plugInRef;
    char reserved[244];
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(AboutRecord, sSPBasic) == 4, "the basic suite is the About record's second field");
#endif

#endif
