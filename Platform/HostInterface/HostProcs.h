#ifndef HOSTPROCS_H
#define HOSTPROCS_H

#include "HostCallingConventions.h"
#include "HostPixelMap.h"
#include "HostTypes.h"

// Callbacks of the filter record.
typedef PSBoolean(PS_HOST_API* PSTestAbortProc)(void);
typedef void(PS_HOST_API* PSProgressProc)(int32_t done, int32_t total);
// Makes the host deliver the requested input, output and mask rectangles and take the pixels
// written into the previous output buffer.
typedef PSOSErr(PS_HOST_API* PSAdvanceStateProc)(void);
// Draws srcRect of a pixel map with its top-left corner at (dstRow, dstCol) of the paint context.
typedef PSOSErr(PS_HOST_API* PSDisplayPixelsProc)(const PSPixelMap* source, const PSVRect* srcRect, int32_t dstRow,
                                                  int32_t dstCol, void* platformContext);

// Host memory handles.
typedef PSHandle(PS_HOST_API* PSNewHandleProc)(int32_t size);
typedef void(PS_HOST_API* PSDisposeHandleProc)(PSHandle handle);
typedef int32_t(PS_HOST_API* PSGetHandleSizeProc)(PSHandle handle);
typedef PSOSErr(PS_HOST_API* PSSetHandleSizeProc)(PSHandle handle, int32_t newSize);
// Locks the block and gives its address; moveHigh asks the host to move the block first.
typedef char*(PS_HOST_API* PSLockHandleProc)(PSHandle handle, PSBoolean moveHigh);
typedef void(PS_HOST_API* PSUnlockHandleProc)(PSHandle handle);
typedef void(PS_HOST_API* PSRecoverSpaceProc)(int32_t size);
typedef void(PS_HOST_API* PSDisposeRegularHandleProc)(PSHandle handle);

struct PSHandleProcs
{
    int16_t handleProcsVersion;
    int16_t numHandleProcs;
    PSNewHandleProc newProc;
    PSDisposeHandleProc disposeProc;
    PSGetHandleSizeProc getSizeProc;
    PSSetHandleSizeProc setSizeProc;
    PSLockHandleProc lockProc;
    PSUnlockHandleProc unlockProc;
    PSRecoverSpaceProc recoverSpaceProc;
    PSDisposeRegularHandleProc disposeRegularHandleProc;
};

// Document properties. A complex property arrives as a new handle that the caller disposes.
typedef PSOSErr(PS_HOST_API* PSGetPropertyProc)(uint32_t signature, uint32_t key, int32_t index,
                                                intptr_t* simpleProperty, PSHandle* complexProperty);
typedef PSOSErr(PS_HOST_API* PSSetPropertyProc)(uint32_t signature, uint32_t key, int32_t index,
                                                intptr_t simpleProperty, PSHandle complexProperty);

struct PSPropertyProcs
{
    int16_t propertyProcsVersion;
    int16_t numPropertyProcs;
    PSGetPropertyProc getPropertyProc;
    PSSetPropertyProc setPropertyProc;
};

constexpr int16_t kPSHandleProcsVersion = 1;
constexpr int16_t kPSHandleProcsCount = 8;
constexpr int16_t kPSPropertyProcsVersion = 1;
constexpr int16_t kPSPropertyProcsCount = 2;

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(PSHandleProcs, lockProc) == 20, "handle procedure table layout");
static_assert(offsetof(PSHandleProcs, unlockProc) == 24, "handle procedure table layout");
static_assert(offsetof(PSPropertyProcs, getPropertyProc) == 4, "property procedure table layout");
#endif

#endif
