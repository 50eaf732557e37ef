// Every built filter on a camera-sized photograph, run as pellucin-host.exe runs it: an 8000 x 6000
// 16-bit RGB PNG (a sample photograph scaled up, made once and kept in the test's folder) read,
// filtered under the strict host and written, with 512 MB of the 32-bit address space kept out of
// its reach. Prints the time and the peak address space of the process for each filter.
//
// LargePhotoTest SAMPLE_PHOTO PLUGIN...
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "HostCodes.h"
#include "HostCommandLine.h"
#include "HostError.h"
#include "HostImageFile.h"
#include "HostProgram.h"
#include "lodepng.h"

namespace
{
const int kWidth = 8000;
const int kHeight = 6000;
const char* const kPhoto = "large-photo.png";
const char* const kResult = "large-photo-result.png";
// The room the process must keep free of the address space at its peak.
const SIZE_T kRequiredRoom = SIZE_T(512) << 20;

// The sample scaled up bilinearly to kWidth x kHeight, in the host's 16-bit range.
void MakePhoto(const std::string& samplePath)
{
    const HostDocument sample = ReadImageFile(samplePath);
    HostDocument photo(kWidth, kHeight, 3, 2);
    const double sx = double(sample.Width() - 1) / (kWidth - 1), sy = double(sample.Height() - 1) / (kHeight - 1);
    for (int y = 0; y < kHeight; ++y)
    {
        const double fy = y * sy;
        const int y0 = std::min(int(fy), sample.Height() - 2);
        const double wy = fy - y0;
        for (int x = 0; x < kWidth; ++x)
        {
            const double fx = x * sx;
            const int x0 = std::min(int(fx), sample.Width() - 2);
            const double wx = fx - x0;
            for (int plane = 0; plane < 3; ++plane)
            {
                const int p = std::min(plane, sample.Planes() - 1);
                const double top = sample.Sample(x0, y0, p) * (1 - wx) + sample.Sample(x0 + 1, y0, p) * wx;
                const double bottom = sample.Sample(x0, y0 + 1, p) * (1 - wx) + sample.Sample(x0 + 1, y0 + 1, p) * wx;
                photo.SetSample(x, y, plane, uint16_t((top * (1 - wy) + bottom * wy) * kPS16BitMaximum / 255.0 + 0.5));
            }
        }
    }
    WriteImageFile(std::move(photo), kPhoto);
}

bool FileExists(const char* path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

MEMORYSTATUSEX MemoryStatus()
{
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof status;
    GlobalMemoryStatusEx(&status);
    return status;
}

// Address space in use: reserved or committed, as Windows counts what is no longer available.
uint64_t AddressSpaceInUse()
{
    const MEMORYSTATUSEX status = MemoryStatus();
    return status.ullTotalVirtual - status.ullAvailVirtual;
}

// Watches the process's address space from a thread of its own while it lives.
class PeakAddressSpace
{
public:
    PeakAddressSpace() : peak_(AddressSpaceInUse()), running_(true), watcher_([this] { Watch(); }) {}
    ~PeakAddressSpace()
    {
        running_ = false;
        watcher_.join();
    }
    uint64_t Peak() const { return peak_; }

private:
    void Watch()
    {
        while (running_)
        {
            peak_ = std::max<uint64_t>(peak_, AddressSpaceInUse());
            Sleep(20);
        }
    }

    std::atomic<uint64_t> peak_;
    std::atomic<bool> running_;
    std::thread watcher_;
};

// The required room, reserved for the object's lifetime: a run in its presence fits in the rest of the
// address space at every moment, however briefly its peak lasts.
class KeptRoom
{
public:
    KeptRoom() : block_(VirtualAlloc(nullptr, kRequiredRoom, MEM_RESERVE, PAGE_NOACCESS)) {}
    ~KeptRoom()
    {
        if (block_ != nullptr)
            VirtualFree(block_, 0, MEM_RELEASE);
    }
    KeptRoom(const KeptRoom&) = delete;
    KeptRoom& operator=(const KeptRoom&) = delete;

    bool Kept() const { return block_ != nullptr; }

private:
    void* block_;
};

bool IsResultOfPhotoSize()
{
    std::vector<unsigned char> header(64);
    std::ifstream(kResult, std::ios::binary)
        .read(reinterpret_cast<char*>(header.data()), std::streamsize(header.size()));
    unsigned width = 0, height = 0;
    lodepng::State state;
    return lodepng_inspect(&width, &height, &state, header.data(), header.size()) == 0 && width == kWidth &&
           height == kHeight && state.info_png.color.bitdepth == 16;
}

uint64_t Megabytes(uint64_t bytes)
{
    return bytes >> 20;
}
}

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: LargePhotoTest SAMPLE_PHOTO PLUGIN...\n");
        return 2;
    }
    const uint64_t addressSpace = MemoryStatus().ullTotalVirtual;
    try
    {
        if (!FileExists(kPhoto))
        {
            const auto start = std::chrono::steady_clock::now();
            MakePhoto(argv[1]);
            std::printf("made %s (%d x %d 16-bit RGB) from %s in %.1f s\n", kPhoto, kWidth, kHeight, argv[1],
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        bool passed = true;
        for (int i = 2; i < argc; ++i)
        {
            DeleteFileA(kResult);
            const HostCommandLine line = ParseHostCommandLine({"run", argv[i], kPhoto, kResult});
            const KeptRoom room;
            if (!room.Kept())
            {
                std::printf("%s: %llu MB of the address space could not be kept free\n", argv[i],
                            Megabytes(kRequiredRoom));
                return 1;
            }
            // The peak is only reported: it is sampled, and the kept room decides.
            PeakAddressSpace watch;
            const auto start = std::chrono::steady_clock::now();
            const PSOSErr result = RunHostCommand(line);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const uint64_t peak = watch.Peak();
            const bool written = result == kPSNoErr && IsResultOfPhotoSize();
            std::printf("%s: result %d, %.1f s, peak address space %llu MB of %llu MB, %llu MB kept free%s\n", argv[i],
                        int(result), seconds, Megabytes(peak), Megabytes(addressSpace), Megabytes(kRequiredRoom),
                        written ? "" : ", no 8000 x 6000 16-bit result written");
            std::fflush(stdout);
            passed = passed && written;
        }
        DeleteFileA(kResult);
        if (!passed)
            return 1;
        // ctest passes the test on this line alone (see its CMakeLists.txt): under Wine a program whose
        // session ends under it reports status 0 however far it got.
        std::printf("%s\n", LARGE_PHOTO_PASSED);
        return 0;
    }
    catch (const HostError& error)
    {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 2;
    }
}
