/*
 * Wraps a host handle in a shared pointer whose deleter unlocks and disposes of it, locking it
 * once at construction; copies share both.
 */
#include "XPSSharedHandle.h"

#include "XPSSuitesForFilter.h"

XPSSharedHandle::XPSSharedHandle(PSHandle newHandle)
    : handle(newHandle, UnlockAndDisposeHostHandle), data(LockHostHandle(newHandle))
{
}

PSHandle XPSSharedHandle::GetHandle() const
{
    return handle.get();
}

const char* XPSSharedHandle::GetData() const
{
    return data;
}

std::int32_t XPSSharedHandle::GetSize() const
{
    return GetHostHandleSize(handle.get());
}
