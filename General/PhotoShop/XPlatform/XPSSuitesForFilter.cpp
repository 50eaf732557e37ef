/*
 * Caches the host's property and handle procedure tables, each taken from the locked FilterRecord
 * on its first request and reused afterwards. It wraps the handle procedures so that a null handle
 * never reaches the host.
 */
#include "XPSSuitesForFilter.h"

#include "XAssert.h"
#include "XPSFilterRecordLock.h"

namespace
{
// Returns the cached table, or takes it from the locked record on first use.
template <class Table>
Table* CachedTable(Table*& cache, Table* FilterRecord::*field)
{
    // Once the cache is filled, later calls no longer read the FilterRecord.
    if (!cache)
    {
        Table* const offered = XPSFilterRecordLock::GetFilterRecord()->*field;
        XASSERT(offered != 0);
        cache = offered;
    }
    return cache;
}

PSPropertyProcs* cachedPropertyProcs = 0;
PSHandleProcs* cachedHandleProcs = 0;
}

namespace XPSSuitesForFilter
{
PSPropertyProcs* GetPropertyProcs()
{
    return CachedTable(cachedPropertyProcs, &FilterRecord::propertyProcs);
}

PSHandleProcs* GetHandleProcs()
{
    return CachedTable(cachedHandleProcs, &FilterRecord::handleProcs);
}
}

char* LockHostHandle(PSHandle handle)
{
    if (!handle)
        return 0;
    // Locks without moving the block, so the returned address stays valid until the unlock.
    return XPSSuitesForFilter::GetHandleProcs()->lockProc(handle, false /*moveHigh*/);
}

std::int32_t GetHostHandleSize(PSHandle handle)
{
    if (!handle)
        return 0;
    return XPSSuitesForFilter::GetHandleProcs()->getSizeProc(handle);
}

void UnlockAndDisposeHostHandle(PSHandle handle)
{
    if (!handle)
        return;
    PSHandleProcs* const procs = XPSSuitesForFilter::GetHandleProcs();
    // Unlocked first, because the block was locked by LockHostHandle.
    procs->unlockProc(handle);
    procs->disposeProc(handle);
}
