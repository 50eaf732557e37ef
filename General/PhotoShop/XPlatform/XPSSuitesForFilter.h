#ifndef XPSSUITESFORFILTER_H
#define XPSSUITESFORFILTER_H

#include <cstdint>

#include "HostProcs.h"

// The host's procedure tables, taken from the first FilterRecord that offers them and
// kept for the process. Without a locked FilterRecord: the lock's assertion; a record
// without the table: an assertion failure.
namespace XPSSuitesForFilter
{
PSPropertyProcs* GetPropertyProcs();
PSHandleProcs* GetHandleProcs();
}

// Host handle services over the cached handle procedures. A null handle needs no host
// call: it locks to null and has size 0.
char* LockHostHandle(PSHandle handle);
std::int32_t GetHostHandleSize(PSHandle handle);
// Unlocks, then disposes of the handle.
void UnlockAndDisposeHostHandle(PSHandle handle);

#endif
