/*
 * Stands in for the host during tests: a FakeEXIFHostCall fills a filter record with the handle
 * procedures and a property table, and GetProperty records what it was asked, then returns the
 * shared answer's error and, for index 0 and a non-empty block, a new handle with the block.
 */
#include "FakeEXIFHost.h"

#include "HostCodes.h"
#include "HostHandles.h"

namespace
{
EXIFPropertyAnswer answer;

PSOSErr PS_HOST_API GetProperty(uint32_t signature, uint32_t key, int32_t index, intptr_t* simple, PSHandle* complex)
{
    ++answer.calls;
    answer.askedSignature = signature;
    answer.askedKey = key;
    *simple = 0;
    *complex = answer.block.empty() || index != 0 ? nullptr : HostHandles::NewHandleWithBytes(answer.block);
    return answer.error;
}

PSPropertyProcs propertyProcs = {kPSPropertyProcsVersion, kPSPropertyProcsCount, GetProperty, nullptr};
}

EXIFPropertyAnswer& EXIFAnswer()
{
    return answer;
}

void ResetEXIFAnswer()
{
    answer = EXIFPropertyAnswer{kPSNoErr, std::vector<unsigned char>(), 0, 0, 0};
}

// record is declared before lock, so it is built first and Prepare can fill it before the lock
// takes its address.
FakeEXIFHostCall::FakeEXIFHostCall(uint32_t hostSignature)
    : record(), lock(Prepare(record, hostSignature), kPSSelectorStart)
{
}

FilterRecord* FakeEXIFHostCall::Prepare(FilterRecord& record, uint32_t hostSignature)
{
    record.hostSig = hostSignature;
    record.handleProcs = HostHandles::Procs();
    record.propertyProcs = &propertyProcs;
    return &record;
}
