#ifndef FAKEFILTERRECORD_H
#define FAKEFILTERRECORD_H

#include <map>
#include <string>
#include <vector>

#include "AboutRecord.h"
#include "FilterRecord.h"

// A FilterRecord as a host would fill it, with host callbacks that count what the
// framework asks of them: advance-state answers, handle procedures over blocks of the
// test's own, and a basic suite that offers one named suite.
struct FakeHost
{
    FakeHost();
    ~FakeHost();

    FilterRecord record;
    AboutRecord about;
    SPBasicSuite basicSuite;

    // One table for the process: the framework keeps the first table it is given.
    static PSHandleProcs handleProcs;
    static PSPropertyProcs propertyProcs;

    // What advanceState answers.
    PSOSErr advanceResult;
    int advanceCalls;

    // Blocks handed out as handles, and the calls made on them.
    PSHandle NewHandle(const std::vector<char>& bytes);
    int locks;
    int unlocks;
    int disposals;

    // The suite that AcquireSuite offers under `offeredSuite` (other names: not found).
    std::string offeredSuite;
    const void* suite;
    int acquisitions;
    int releases;

    // The current fake host (the callbacks carry no context).
    static FakeHost* current;

private:
    std::map<PSHandle, std::vector<char>> blocks;
    friend struct FakeHostCallbacks;
};

#endif
