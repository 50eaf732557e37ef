/*
 * Copies byte ranges out of a shared host handle into program-owned memory, checking each range
 * against a size fixed at construction.
 */
#include "XPSHandleDataReader.h"

#include <cstring>

#include "XAssert.h"
#include "XMemoryLock.h"

XPSHandleDataReader::XPSHandleDataReader(const boost::shared_ptr<XPSSharedHandle>& newHandle)
    : handle(newHandle), size(0)
{
    XASSERT(handle);
    const std::int32_t reported = handle->GetSize();
    // A negative reported size becomes 0, so the only Read that passes the assertion afterwards is
    // Read(0, 0).
    size = reported > 0 ? static_cast<std::uint32_t>(reported) : 0;
}

XSharedLockableMemory XPSHandleDataReader::Read(std::uint32_t offset, std::uint32_t count)
{
    // Written so that offset + count cannot overflow.
    XASSERT(offset <= size && count <= size - offset);
    XSharedLockableMemory copy(count);
    XMemoryLock lock(&copy);
    // An empty range copies nothing, and the handle's data is not touched.
    if (count > 0)
        std::memcpy(lock.GetData(), handle->GetData() + offset, count);
    return copy;
}

std::uint32_t XPSHandleDataReader::GetSize() const
{
    return size;
}
