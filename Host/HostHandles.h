#ifndef HOSTHANDLES_H
#define HOSTHANDLES_H

#include <cstdint>
#include <vector>

#include "HostProcs.h"

// The host's memory handles and the procedure table through which a filter uses them. Handles
// live in one process-wide pool, as the procedures carry no context. A handle the pool did not
// give out (or already disposed) is refused and counted, never touched.
class HostHandles
{
public:
    static PSHandleProcs* Procs();

    // A new handle holding a copy of bytes (how the host hands out a complex property).
    static PSHandle NewHandleWithBytes(const std::vector<uint8_t>& bytes);

    static int LiveHandleCount();
    static int LockedHandleCount();
    // Calls with a handle that is not live.
    static int InvalidHandleUses();
};

#endif
