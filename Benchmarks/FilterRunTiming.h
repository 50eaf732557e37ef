#ifndef FILTERRUNTIMING_H
#define FILTERRUNTIMING_H

#include <cstdint>
#include <memory>

#include "HostDocument.h"
#include "HostTypes.h"

// Two runs of a filter in one process, each on a fresh copy of the same document, as a Start
// without a dialog runs it, through the host's lenient buffers (as an editor serves them). Only
// Start (with the Continue calls it asks for) is timed: the first Start in the process, and a
// repeated one. The checksum is over every sample of the first run's
// result; a repeated run that comes out differently answers a checksum of 0.
struct FilterRunTiming
{
    PSOSErr result;
    double firstStartSeconds;
    double repeatedStartSeconds;
    // The processor time of the thread during each Start (user and kernel): on a loaded machine
    // the truer measure of the work, as waiting for a processor is left out.
    double firstStartCpuSeconds;
    double repeatedStartCpuSeconds;
    // Of that, the time in the kernel (page faults, system calls).
    double firstStartKernelSeconds;
    double repeatedStartKernelSeconds;
    std::uint64_t checksum;
};

// The calling thread's processor time so far, in seconds: in the kernel, and in all (user and kernel).
struct ThreadTimes
{
    double kernel;
    double total;
};

ThreadTimes ThreadCpuSeconds();

FilterRunTiming TimeFilterStarts(const char* pluginPath, const HostDocument& original);

// The document of a benchmark: the image file named by the only argument, else an error message
// and nothing.
std::unique_ptr<HostDocument> ReadBenchmarkImage(int argc, char** argv);

// The figures of one filter: its name, size and the two Start times, and the output checksum.
void PrintFilterRunTiming(const char* filter, const HostDocument& document, const FilterRunTiming& timing);

#endif
