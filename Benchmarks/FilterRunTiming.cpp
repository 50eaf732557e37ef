#include "FilterRunTiming.h"

#include <windows.h>

#include <cinttypes>
#include <cstdio>

#include "FilterHost.h"
#include "HostCodes.h"
#include "HostError.h"
#include "HostImageFile.h"
#include "PluginModule.h"

namespace
{
// The counter frequency is queried on each call, and the difference of the two readings is divided
// by it.
double Seconds(const LARGE_INTEGER& start, const LARGE_INTEGER& end)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

// FNV-1a over every sample, row by row.
std::uint64_t Checksum(const HostDocument& document)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < document.Height(); ++y)
        for (int x = 0; x < document.Width(); ++x)
            for (int plane = 0; plane < document.Planes(); ++plane)
            {
                // Samples are mixed in row, column, plane order, so moving a sample between
                // positions normally changes the hash as well.
                hash ^= document.Sample(x, y, plane);
                hash *= 1099511628211ull;
            }
    return hash;
}

// One whole run, of which Start and its Continue calls are timed.
PSOSErr TimedRun(PluginModule& plugin, HostDocument& document, double& startSeconds, double& cpuSeconds,
                 double& kernelSeconds)
{
    FilterHost host(plugin, document);
    // A real editor's buffers, without the strict host's checks.
    HostRunOptions options;
    options.strict = false;
    host.BeginRun(options);
    PSOSErr result = host.Call(kPSSelectorPrepare);
    LARGE_INTEGER start, end;
    // Only Start and its Continue calls fall between the readings; Prepare, Finish and applying
    // the result stay outside the timing.
    const ThreadTimes cpuStart = ThreadCpuSeconds();
    QueryPerformanceCounter(&start);
    // If Prepare failed, the timed span is nearly empty and the error code is still returned.
    if (result == kPSNoErr)
        result = host.StartAndContinue();
    QueryPerformanceCounter(&end);
    const ThreadTimes cpuEnd = ThreadCpuSeconds();
    cpuSeconds = cpuEnd.total - cpuStart.total;
    kernelSeconds = cpuEnd.kernel - cpuStart.kernel;
    startSeconds = Seconds(start, end);
    if (result == kPSNoErr)
        result = host.Call(kPSSelectorFinish);
    if (result == kPSNoErr)
        host.ApplyResult();
    return result;
}
} // namespace

ThreadTimes ThreadCpuSeconds()
{
    FILETIME creation, exit, kernel, user;
    GetThreadTimes(GetCurrentThread(), &creation, &exit, &kernel, &user);
    const auto seconds = [](const FILETIME& time) {
        // FILETIME counts 100-nanosecond units, so 25,000,000 units give 2.5 s.
        return double((std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime) * 1e-7;
    };
    // The total is kernel plus user time, so the kernel share can be subtracted by the caller.
    return ThreadTimes{seconds(kernel), seconds(kernel) + seconds(user)};
}

FilterRunTiming TimeFilterStarts(const char* pluginPath, const HostDocument& original)
{
    PluginModule plugin(pluginPath);
    FilterRunTiming timing = {kPSNoErr, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0};
    // Each run gets its own copy, so the repeated Start sees the original input rather than the
    // first run's output.
    HostDocument first(original);
    timing.result =
        TimedRun(plugin, first, timing.firstStartSeconds, timing.firstStartCpuSeconds, timing.firstStartKernelSeconds);
    HostDocument repeated(original);
    if (timing.result == kPSNoErr)
        timing.result = TimedRun(plugin, repeated, timing.repeatedStartSeconds, timing.repeatedStartCpuSeconds,
                                 timing.repeatedStartKernelSeconds);
    if (timing.result == kPSNoErr)
    {
        timing.checksum = Checksum(first);
        // Zero marks outputs that differ between the runs, such as with clock-seeded noise. It
        // also stays zero when either run failed.
        if (Checksum(repeated) != timing.checksum)
            timing.checksum = 0;
    }
    return timing;
}

std::unique_ptr<HostDocument> ReadBenchmarkImage(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s IMAGE (a photograph, PNG or JPEG)\n", argv[0]);
        return nullptr;
    }
    try
    {
        // Only HostError is caught here; any other exception reaches the caller.
        return std::unique_ptr<HostDocument>(new HostDocument(ReadImageFile(argv[1])));
    }
    catch (const HostError& error)
    {
        std::fprintf(stderr, "error: %s\n", error.what());
        return nullptr;
    }
}

void PrintFilterRunTiming(const char* filter, const HostDocument& document, const FilterRunTiming& timing)
{
    std::printf("%s, %d x %d, %d plane(s) of %d bit(s): result %d\n", filter, document.Width(), document.Height(),
                document.Planes(), 8 * document.BytesPerSample(), int(timing.result));
    std::printf("first Start %.3f s, repeated Start %.3f s, %.2f megapixels per second (repeated)\n",
                timing.firstStartSeconds, timing.repeatedStartSeconds,
                double(document.Width()) * document.Height() / 1e6 / timing.repeatedStartSeconds);
    std::printf("processor time of the thread: first Start %.3f s, repeated Start %.3f s (in the kernel %.3f s, "
                "%.3f s)\n",
                timing.firstStartCpuSeconds, timing.repeatedStartCpuSeconds, timing.firstStartKernelSeconds,
                timing.repeatedStartKernelSeconds);
    std::printf("output checksum %016" PRIx64 "\n", timing.checksum);
}
