#include "HostHandles.h"

#include <memory>
#include <new>
#include <set>

#include "HostCodes.h"

struct PSHandleBlock
{
    std::vector<char> bytes;
    int lockCount = 0;
};

namespace
{
std::set<PSHandle>& LiveHandles()
{
    static std::set<PSHandle> handles;
    return handles;
}

int invalidHandleUses = 0;

bool IsLive(PSHandle handle)
{
    if (LiveHandles().count(handle) != 0)
        return true;
    ++invalidHandleUses;
    return false;
}

PSHandle PS_HOST_API NewHandle(int32_t size)
{
    if (size < 0)
        return nullptr;
    // Out of memory answers no handle, as the procedure promises; nothing may be thrown into the filter.
    try
    {
        std::unique_ptr<PSHandleBlock> block(new PSHandleBlock);
        block->bytes.resize(size_t(size));
        LiveHandles().insert(block.get());
        return block.release();
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void PS_HOST_API DisposeHandle(PSHandle handle)
{
    // Disposing of no handle is allowed and does nothing.
    if (handle == nullptr || !IsLive(handle))
        return;
    LiveHandles().erase(handle);
    delete handle;
}

int32_t PS_HOST_API GetHandleSize(PSHandle handle)
{
    return IsLive(handle) ? int32_t(handle->bytes.size()) : 0;
}

PSOSErr PS_HOST_API SetHandleSize(PSHandle handle, int32_t newSize)
{
    // A locked block must not move under the filter's pointer.
    if (!IsLive(handle) || newSize < 0 || handle->lockCount > 0)
        return kPSParamErr;
    try
    {
        handle->bytes.resize(size_t(newSize));
    }
    catch (const std::bad_alloc&)
    {
        return kPSMemFullErr;
    }
    return kPSNoErr;
}

char* PS_HOST_API LockHandle(PSHandle handle, PSBoolean /*moveHigh*/)
{
    if (!IsLive(handle))
        return nullptr;
    ++handle->lockCount;
    return handle->bytes.data();
}

void PS_HOST_API UnlockHandle(PSHandle handle)
{
    if (IsLive(handle) && handle->lockCount > 0)
        --handle->lockCount;
}

void PS_HOST_API RecoverSpace(int32_t /*size*/)
{
    // The host keeps no caches that it could give up.
}

void PS_HOST_API DisposeRegularHandle(PSHandle /*handle*/)
{
    // This host hands out no system handles, so whatever arrives here is a filter's mistake.
    ++invalidHandleUses;
}
}

PSHandleProcs* HostHandles::Procs()
{
    static PSHandleProcs procs = {kPSHandleProcsVersion, kPSHandleProcsCount, NewHandle,  DisposeHandle,
                                  GetHandleSize,         SetHandleSize,       LockHandle, UnlockHandle,
                                  RecoverSpace,          DisposeRegularHandle};
    return &procs;
}

PSHandle HostHandles::NewHandleWithBytes(const std::vector<uint8_t>& bytes)
{
    PSHandle handle = NewHandle(int32_t(bytes.size()));
    if (handle == nullptr)
        throw std::bad_alloc();
    handle->bytes.assign(bytes.begin(), bytes.end());
    return handle;
}

int HostHandles::LiveHandleCount()
{
    return int(LiveHandles().size());
}

int HostHandles::LockedHandleCount()
{
    int locked = 0;
    for (PSHandle handle : LiveHandles())
        locked += handle->lockCount > 0 ? 1 : 0;
    return locked;
}

int HostHandles::InvalidHandleUses()
{
    return invalidHandleUses;
}
