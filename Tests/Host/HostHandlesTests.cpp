/*
 * Drives the host's handle callbacks through the table that HostHandles::Procs() returns, checking
 * size, locking and resizing along with the process-wide live and invalid-use counters. Each
 * counter is read first and compared as a difference, so handles left by other tests do not
 * matter.
 */
#include <gtest/gtest.h>

#include "HostCodes.h"
#include "HostHandles.h"

TEST(HostHandlesTest, HandlesLiveFromNewToDisposeAndLockWithoutMoving)
{
    PSHandleProcs* procs = HostHandles::Procs();
    const int live = HostHandles::LiveHandleCount();
    PSHandle handle = HostHandles::NewHandleWithBytes({1, 2, 3});
    EXPECT_EQ(live + 1, HostHandles::LiveHandleCount());
    EXPECT_EQ(3, procs->getSizeProc(handle));

    char* first = procs->lockProc(handle, false);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(3, first[2]);
    EXPECT_EQ(first, procs->lockProc(handle, true)) << "locking twice gives the same block";
    EXPECT_EQ(kPSParamErr, procs->setSizeProc(handle, 10)) << "a locked block must not move";
    procs->unlockProc(handle);
    procs->unlockProc(handle);
    EXPECT_EQ(kPSNoErr, procs->setSizeProc(handle, 10));
    EXPECT_EQ(10, procs->getSizeProc(handle));

    procs->disposeProc(handle);
    EXPECT_EQ(live, HostHandles::LiveHandleCount());
}

TEST(HostHandlesTest, HandlesNotGivenOutAreRefusedAndCounted)
{
    PSHandleProcs* procs = HostHandles::Procs();
    PSHandle handle = procs->newProc(4);
    procs->disposeProc(handle);
    const int invalid = HostHandles::InvalidHandleUses();

    EXPECT_EQ(nullptr, procs->lockProc(handle, false));
    procs->disposeProc(handle);
    procs->unlockProc(handle);
    EXPECT_EQ(0, procs->getSizeProc(handle));
    // Four refused uses of the disposed handle are counted once each: the lock, the second
    // dispose, the unlock and the size query, which answers 0.
    EXPECT_EQ(invalid + 4, HostHandles::InvalidHandleUses());

    procs->disposeProc(nullptr); // allowed: no handle, nothing to do
    EXPECT_EQ(invalid + 4, HostHandles::InvalidHandleUses());
    EXPECT_EQ(nullptr, procs->newProc(-1));
}
