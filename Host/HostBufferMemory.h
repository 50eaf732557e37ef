#ifndef HOSTBUFFERMEMORY_H
#define HOSTBUFFERMEMORY_H

#include <cstddef>
#include <cstdint>
#include <string>

// The memory of one buffer that the host serves to a filter.
//
// Guarded memory is fresh pages of its own: the bytes end where the committed pages end, and the
// reserved page behind them is never readable, so a read past the end faults. Releasing it fills
// it with poison and decommits it; its addresses stay reserved for a while (the most recently
// released buffers, up to a bounded amount of address space), so that a filter that reads a
// released buffer faults instead of reading plausible pixels from a newer one. Such a fault ends
// the process with "error: the filter read ..." naming the buffer on standard error and exit
// status 2.
//
// Unguarded memory is an ordinary heap block, freed at release.
class HostBufferMemory
{
public:
    // name: what the buffer is, for the fault report (for example "input buffer {0, 0, 100, 100}").
    // Throws std::bad_alloc when the memory cannot be had.
    HostBufferMemory(size_t bytes, bool guarded, const std::string& name);
    ~HostBufferMemory();
    HostBufferMemory(const HostBufferMemory&) = delete;
    HostBufferMemory& operator=(const HostBufferMemory&) = delete;

    uint8_t* Data() const { return data_; }
    size_t Size() const { return size_; }

    // Guarded memory of the host's own buffers released so far and still kept unreadable.
    static size_t QuarantinedBytes();

private:
    uint8_t* data_;
    size_t size_;
    bool guarded_;
    void* region_;
};

#endif
