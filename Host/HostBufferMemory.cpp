#include "HostBufferMemory.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <new>
#include <utility>
#include <vector>

namespace
{
// What a released buffer holds until its pages are decommitted (and where Windows refuses that).
const uint8_t kReleasedPoison = 0xDD;
// Released buffers stay reserved (unreadable) while they take at most this much address space,
// and the newest few always.
const size_t kQuarantineBytes = size_t(256) << 20;
const size_t kQuarantineMinimumCount = 4;
// Sample and word alignment of a buffer's first byte.
const uintptr_t kAlignment = 4;

// A guarded reservation: the buffer's pages, then its guard page. A fault in the guard page of a
// live buffer, or anywhere in a released one, is the filter's.
struct GuardedRegion
{
    uintptr_t begin;
    uintptr_t guard;
    uintptr_t end;
    uintptr_t dataEnd; // one past the buffer's last byte
    std::string name;
    bool released;

    bool Faults(uintptr_t address) const { return address >= (released ? begin : guard) && address < end; }
};

std::vector<GuardedRegion>& LiveRegions()
{
    static std::vector<GuardedRegion> regions;
    return regions;
}

std::deque<GuardedRegion>& QuarantinedRegions()
{
    static std::deque<GuardedRegion> regions;
    return regions;
}

size_t quarantinedBytes = 0;

size_t PageSize()
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
}

[[noreturn]] void ReportFaultAndExit(const GuardedRegion& region, uintptr_t address, bool write)
{
    const char* const verb = write ? "wrote" : "read";
    if (region.released)
        std::fprintf(stderr,
                     "error: the filter %s the %s after the host had released it (address 0x%08lx): a "
                     "buffer is valid only until the next advanceState call or the end of the call\n",
                     verb, region.name.c_str(), static_cast<unsigned long>(address));
    else
        std::fprintf(stderr,
                     "error: the filter %s past the end of the %s (address 0x%08lx, %lu bytes after its last byte)\n",
                     verb, region.name.c_str(), static_cast<unsigned long>(address),
                     static_cast<unsigned long>(address - region.dataEnd + 1));
    std::fflush(stderr);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 2);
    std::abort();
}

template <class Regions>
void ReportIfInside(const Regions& regions, uintptr_t address, bool write)
{
    for (const GuardedRegion& region : regions)
        if (region.Faults(address))
            ReportFaultAndExit(region, address, write);
}

// Turns a fault on a guard page or a released buffer into the host's error line; every other
// fault goes on to the handlers after this one.
LONG CALLBACK ReportBufferFault(EXCEPTION_POINTERS* pointers)
{
    const EXCEPTION_RECORD* record = pointers->ExceptionRecord;
    if (record->ExceptionCode != EXCEPTION_ACCESS_VIOLATION || record->NumberParameters < 2)
        return EXCEPTION_CONTINUE_SEARCH;
    const bool write = record->ExceptionInformation[0] == 1;
    const uintptr_t address = record->ExceptionInformation[1];
    ReportIfInside(LiveRegions(), address, write);
    ReportIfInside(QuarantinedRegions(), address, write);
    return EXCEPTION_CONTINUE_SEARCH;
}

void InstallFaultReport()
{
    static const bool installed = AddVectoredExceptionHandler(1, ReportBufferFault) != nullptr;
    (void)installed;
}

void Quarantine(GuardedRegion region)
{
    const size_t bytes = region.end - region.begin;
    QuarantinedRegions().push_back(std::move(region));
    quarantinedBytes += bytes;
    while (quarantinedBytes > kQuarantineBytes && QuarantinedRegions().size() > kQuarantineMinimumCount)
    {
        const GuardedRegion& oldest = QuarantinedRegions().front();
        quarantinedBytes -= oldest.end - oldest.begin;
        VirtualFree(reinterpret_cast<void*>(oldest.begin), 0, MEM_RELEASE);
        QuarantinedRegions().pop_front();
    }
}
}

HostBufferMemory::HostBufferMemory(size_t bytes, bool guarded, const std::string& name)
    : data_(nullptr), size_(bytes), guarded_(guarded), region_(nullptr)
{
    if (!guarded)
    {
        data_ = static_cast<uint8_t*>(std::malloc(bytes == 0 ? 1 : bytes));
        if (data_ == nullptr)
            throw std::bad_alloc();
        return;
    }
    InstallFaultReport();
    const size_t page = PageSize();
    const size_t committed = (bytes + kAlignment + page - 1) / page * page;
    region_ = VirtualAlloc(nullptr, committed + page, MEM_RESERVE, PAGE_NOACCESS);
    if (region_ == nullptr)
        throw std::bad_alloc();
    if (VirtualAlloc(region_, committed, MEM_COMMIT, PAGE_READWRITE) == nullptr)
    {
        VirtualFree(region_, 0, MEM_RELEASE);
        throw std::bad_alloc();
    }
    const uintptr_t begin = reinterpret_cast<uintptr_t>(region_);
    const uintptr_t guard = begin + committed;
    data_ = reinterpret_cast<uint8_t*>((guard - bytes) & ~(kAlignment - 1));
    try
    {
        LiveRegions().push_back(
            GuardedRegion{begin, guard, guard + page, reinterpret_cast<uintptr_t>(data_ + bytes), name, false});
    }
    catch (...)
    {
        VirtualFree(region_, 0, MEM_RELEASE);
        throw;
    }
}

HostBufferMemory::~HostBufferMemory()
{
    if (!guarded_)
    {
        std::free(data_);
        return;
    }
    std::vector<GuardedRegion>& live = LiveRegions();
    for (size_t i = 0; i < live.size(); ++i)
        if (live[i].begin == reinterpret_cast<uintptr_t>(region_))
        {
            GuardedRegion region = std::move(live[i]);
            live.erase(live.begin() + std::ptrdiff_t(i));
            std::memset(data_, kReleasedPoison, size_);
            VirtualFree(region_, region.guard - region.begin, MEM_DECOMMIT);
            region.released = true;
            try
            {
                Quarantine(region);
            }
            catch (...)
            {
                // Without memory to remember it, the region cannot be watched: give it back.
                VirtualFree(region_, 0, MEM_RELEASE);
            }
            return;
        }
}

size_t HostBufferMemory::QuarantinedBytes()
{
    return quarantinedBytes;
}
