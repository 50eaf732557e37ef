#include "FakeFilterRecord.h"

#include "HostCodes.h"

FakeHost* FakeHost::current = 0;
PSHandleProcs FakeHost::handleProcs;
PSPropertyProcs FakeHost::propertyProcs;

struct FakeHostCallbacks
{
    // Counts the call and answers whatever advanceResult the test preset (kPSNoErr by default).
    static PSOSErr PS_HOST_API Advance()
    {
        ++FakeHost::current->advanceCalls;
        return FakeHost::current->advanceResult;
    }

    // Hands out the address of the first byte of the block stored under this handle.
    static char* PS_HOST_API Lock(PSHandle handle, PSBoolean)
    {
        ++FakeHost::current->locks;
        return &FakeHost::current->blocks[handle][0];
    }

    static void PS_HOST_API Unlock(PSHandle) { ++FakeHost::current->unlocks; }

    static void PS_HOST_API Dispose(PSHandle handle)
    {
        ++FakeHost::current->disposals;
        FakeHost::current->blocks.erase(handle);
    }

    // For an unknown handle, map operator[] inserts an empty block, so the size reported is 0.
    static int32_t PS_HOST_API Size(PSHandle handle)
    {
        return static_cast<int32_t>(FakeHost::current->blocks[handle].size());
    }

    // Every request is counted, refused or not; any name other than offeredSuite gets
    // kSPSuiteNotFoundError and leaves *suite untouched.
    static PSSPErr PS_HOST_API Acquire(const char* name, int32_t, const void** suite)
    {
        ++FakeHost::current->acquisitions;
        if (FakeHost::current->offeredSuite != name)
            return kSPSuiteNotFoundError;
        *suite = FakeHost::current->suite;
        return kSPNoError;
    }

    static PSSPErr PS_HOST_API Release(const char*, int32_t)
    {
        ++FakeHost::current->releases;
        return kSPNoError;
    }
};

// Each instance rewrites the static tables with the same functions, so a later FakeHost leaves
// them as they were.
FakeHost::FakeHost()
    : record(), about(), basicSuite(), advanceResult(kPSNoErr), advanceCalls(0), locks(0), unlocks(0), disposals(0),
      suite(0), acquisitions(0), releases(0)
{
    handleProcs.lockProc = FakeHostCallbacks::Lock;
    handleProcs.unlockProc = FakeHostCallbacks::Unlock;
    handleProcs.disposeProc = FakeHostCallbacks::Dispose;
    handleProcs.getSizeProc = FakeHostCallbacks::Size;
    basicSuite.AcquireSuite = FakeHostCallbacks::Acquire;
    basicSuite.ReleaseSuite = FakeHostCallbacks::Release;
    record.advanceState = FakeHostCallbacks::Advance;
    record.handleProcs = &handleProcs;
    record.propertyProcs = &propertyProcs;
    record.sSPBasic = &basicSuite;
    record.imageMode = kPSModeRGBColor;
    record.planes = 3;
    about.sSPBasic = &basicSuite;
    current = this;
}

FakeHost::~FakeHost()
{
    current = 0;
}

// Handles step by 16 from 0x1000: the first block gets 0x1000, the second 0x1010.
PSHandle FakeHost::NewHandle(const std::vector<char>& bytes)
{
    // Any distinct address serves as a handle: the fake never dereferences it.
    PSHandle handle = reinterpret_cast<PSHandle>(static_cast<std::uintptr_t>(0x1000 + 16 * blocks.size()));
    blocks[handle] = bytes;
    return handle;
}
