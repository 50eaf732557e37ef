// Speed of the focus-repair deliverable through the stand-in host on the photograph named on the command line
// (scripts/bench gives a 4000 x 3000 8-bit RGB one), repaired with the default settings (the disc of 3.25 pixels,
// no EXIF data: 256 x 256 FFT tiles around cores of 190 x 190), as a Start without a dialog runs it (a first and
// a repeated Start, with the output's checksum). Beside it, in the same program, a plain single-threaded
// Richardson-Lucy loop over FFTW on the same tiles (the luminance of each 256 x 256 square, 32 iterations of the same
// update), and the ratio of the two times. The plain loop is the one a careful programmer would write without the
// filter's engine: FFTW's half spectrum throughout, no copies, the plans from the same embedded wisdom as the filter's
// transforms, and the same vector kernels for the division, the exponential and the products.
#include <cstdio>
#include <utility>

#include <windows.h>
#include <fftw3.h>

#include "FilterRunTiming.h"
#include "HostCodes.h"
#include "IppEmbeddedWisdom.h"
#include "IppFftwPlans.h"
#include "PellucinIpp.h"
#include "PlainRichardsonLucy.h"

namespace
{
double Seconds(LARGE_INTEGER start, LARGE_INTEGER end)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

LARGE_INTEGER Now()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

// The element-wise steps on the primitives' vector kernels, as the filter's engine runs them.
struct IppKernels
{
    static void RatioLessOne(const float* observed, float* blurred, int n)
    {
        // The divisor comes first: blurred = observed / blurred.
        ippsDiv_32f(blurred, observed, blurred, n);
        ippsSubC_32f_I(1.0f, blurred, n);
    }

    static void MultiplyByExp(float* correction, float* estimate, int n)
    {
        ippsExp_32f_I(correction, n);
        ippsMul_32f_I(correction, estimate, n);
    }
};

typedef PlainRichardsonLucy<IppKernels> PlainLoop;

// The filter's transforms are planned from the wisdom compiled into it; the loop uses the same plans.
std::pair<fftwf_plan, fftwf_plan> PlanFromEmbeddedWisdom(float* real, fftwf_complex* half)
{
    const int side = PlainLoop::kTile;
    ImportEmbeddedFftwWisdom();
    FftwPlanPair planned = PlanRealTransforms(side, side, FFTW_WISDOM_ONLY | kWisdomPlanningFlags, real, half);
    if (planned.forward == 0 || planned.inverse == 0)
    {
        std::fprintf(stderr, "no wisdom for %d x %d: planning by measurement\n", side, side);
        planned = PlanRealTransforms(side, side, FFTW_MEASURE, real, half);
    }
    return std::make_pair(planned.forward, planned.inverse);
}

struct PlainTiming
{
    double seconds;
    double processorSeconds;
    double kernelSeconds;
};

PlainTiming TimePlainLoop(const HostDocument& document)
{
    PlainLoop plain(PlanFromEmbeddedWisdom);
    const ThreadTimes processorStart = ThreadCpuSeconds();
    const LARGE_INTEGER start = Now();
    plain.AllTiles(document);
    const double seconds = Seconds(start, Now());
    const ThreadTimes processorEnd = ThreadCpuSeconds();
    return PlainTiming{seconds, processorEnd.total - processorStart.total, processorEnd.kernel - processorStart.kernel};
}
} // namespace

int main(int argc, char** argv)
{
    const std::unique_ptr<HostDocument> document = ReadBenchmarkImage(argc, argv);
    if (!document)
        return 2;
    // Saved settings would change the model and the tiles: use the defaults.
    RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Pellucine\\Brindlemar");
    const FilterRunTiming run = TimeFilterStarts(BRINDLEMAR_PLUGIN, *document);
    PrintFilterRunTiming("Brindlemar, default settings", *document, run);
    // The plain loop's vector kernels take the code path the filter's first Start chose for its own.
    ippStaticInit();
    std::printf("vector kernels: %s\n", ippCodePathName());
    const PlainTiming plain = TimePlainLoop(*document);

    const double megapixels = double(document->Width()) * document->Height() / 1e6;
    std::printf("plain FFTW Richardson-Lucy, same tiles, single thread: %.2f s, %.2f megapixels per second\n",
                plain.seconds, megapixels / plain.seconds);
    std::printf("processor time of the thread: %.3f s (in the kernel %.3f s)\n", plain.processorSeconds,
                plain.kernelSeconds);
    std::printf("ratio filter (repeated Start) / plain loop: %.2f wall, %.2f processor (goal: at most 1.2)\n",
                run.repeatedStartSeconds / plain.seconds, run.repeatedStartCpuSeconds / plain.processorSeconds);
    return run.result == kPSNoErr ? 0 : 1;
}
