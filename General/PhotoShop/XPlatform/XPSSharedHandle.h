#ifndef XPSSHAREDHANDLE_H
#define XPSSHAREDHANDLE_H

#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "HostTypes.h"

// A host memory handle owned by reference count. Wrapping locks the block (without
// moving it); when the last copy goes, the handle is unlocked and disposed of through
// the host's handle procedures. A null handle is allowed and needs no host call.
class XPSSharedHandle
{
public:
    explicit XPSSharedHandle(PSHandle handle);

    PSHandle GetHandle() const;
    // The address of the locked block; null for a null handle.
    const char* GetData() const;
    // The block's size in bytes as the host reports it; 0 for a null handle.
    std::int32_t GetSize() const;

private:
    boost::shared_ptr<PSHandleBlock> handle;
    const char* data;
};

#endif
