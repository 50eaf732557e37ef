// Speed of the focus-repair deliverable through the stand-in host on the photograph named on the command line
// (scripts/bench gives a 4000 x 3000 8-bit RGB one), repaired with the default settings (the disc of 3.25 pixels,
// no EXIF data: 256 x 256 FFT tiles around cores of 190 x 190), as a Start without a dialog runs it (a first and
// a repeated Start, with the output's checksum). Beside it, in the same program, a plain single-threaded Richardson-Lucy loop over
// FFTW on the same tiles (the luminance of each 256 x 256 square, 32 iterations of the same update), and the
// ratio of the two times. The plain loop is the one a careful programmer would write without the filter's
// engine: FFTW's half spectrum throughout, no copies, the plans from the same embedded wisdom as the filter's
// transforms, and the same vector kernels for the division, the exponential and the products.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <windows.h>
#include <fftw3.h>

#include "FilterRunTiming.h"
#include "HostCodes.h"
#include "IppEmbeddedWisdom.h"
#include "IppFftwPlans.h"
#include "PellucinIpp.h"

namespace
{
const int kTile = 256;
const int kCore = 190;
const int kIterations = 32;
const double kDiscDiameter = 3.25;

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

int Reflect(int p, int size)
{
    const int period = 2 * (size - 1);
    const int q = ((p % period) + period) % period;
    return q <= size - 1 ? q : period - q;
}

// The plain loop: one pair of FFTW plans from the filter's wisdom, the disc's normalised OTF on the half spectrum
// with 1 / (S S) folded in, and per tile the luminance square, the blurred first estimate and 32 multiplicative
// updates, E = E exp(K * (O / (K * E) - 1)).
class PlainRichardsonLucy
{
public:
    PlainRichardsonLucy()
        : observed(fftwf_alloc_real(kPlane)), estimate(fftwf_alloc_real(kPlane)), work(fftwf_alloc_real(kPlane)),
          spectrum(fftwf_alloc_complex(kHalfSpectrum)), otf(kHalfSpectrum),
          plans(PlanFromEmbeddedWisdom(work, spectrum))
    {
        PrepareOTF();
    }

    ~PlainRichardsonLucy()
    {
        fftwf_destroy_plan(plans.forward);
        fftwf_destroy_plan(plans.inverse);
        fftwf_free(spectrum);
        fftwf_free(work);
        fftwf_free(estimate);
        fftwf_free(observed);
    }

    void Tile(const HostDocument& document, int x0, int y0)
    {
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x)
            {
                const int sx = Reflect(x0 + x, document.Width()), sy = Reflect(y0 + y, document.Height());
                observed[y * kTile + x] =
                    float((0.299148 * document.Sample(sx, sy, 0) + 0.586656 * document.Sample(sx, sy, 1) +
                           0.114072 * document.Sample(sx, sy, 2)) /
                          255.0);
            }
        Blur(observed, estimate);
        for (int i = 0; i < kIterations; ++i)
        {
            Blur(estimate, work);
            // The divisor comes first: work = observed / work.
            ippsDiv_32f(work, observed, work, kPlane);
            ippsSubC_32f_I(1.0f, work, kPlane);
            Blur(work, work);
            ippsExp_32f_I(work, kPlane);
            ippsMul_32f_I(work, estimate, kPlane);
        }
    }

private:
    static const int kPlane = kTile * kTile;
    static const int kHalfSpectrum = kTile * (kTile / 2 + 1);

    // The filter's transforms are planned from the wisdom compiled into it; the loop uses the same plans.
    static FftwPlanPair PlanFromEmbeddedWisdom(float* real, fftwf_complex* half)
    {
        ImportEmbeddedFftwWisdom();
        FftwPlanPair planned = PlanRealTransforms(kTile, kTile, FFTW_WISDOM_ONLY | kWisdomPlanningFlags, real, half);
        if (planned.forward == 0 || planned.inverse == 0)
        {
            std::fprintf(stderr, "no wisdom for %d x %d: planning by measurement\n", kTile, kTile);
            planned = PlanRealTransforms(kTile, kTile, FFTW_MEASURE, real, half);
        }
        return planned;
    }

    // destination = source convolved with the disc; the two may be the same plane.
    void Blur(float* source, float* destination)
    {
        fftwf_execute_dft_r2c(plans.forward, source, spectrum);
        for (int k = 0; k < kHalfSpectrum; ++k)
        {
            spectrum[k][0] *= otf[k];
            spectrum[k][1] *= otf[k];
        }
        fftwf_execute_dft_c2r(plans.inverse, spectrum, destination);
    }

    void PrepareOTF()
    {
        for (int v = 0; v < kTile; ++v)
            for (int u = 0; u <= kTile / 2; ++u)
            {
                const double fu = double(u) / kTile, fv = double(v < kTile / 2 ? v : v - kTile) / kTile;
                const double a = 3.141592654 * kDiscDiameter * std::sqrt(fu * fu + fv * fv);
                otf[v * (kTile / 2 + 1) + u] = a == 0.0 ? 1.0f : float(2.0 * std::cyl_bessel_j(1.0, a) / a);
            }
        for (int k = 0; k < kHalfSpectrum; ++k)
        {
            spectrum[k][0] = otf[k];
            spectrum[k][1] = 0.0f;
        }
        fftwf_execute_dft_c2r(plans.inverse, spectrum, work);
        double sum = 0.0;
        for (int k = 0; k < kPlane; ++k)
        {
            work[k] = std::max(work[k], 0.0f);
            sum += work[k];
        }
        for (int k = 0; k < kPlane; ++k)
            work[k] = float(work[k] / sum);
        fftwf_execute_dft_r2c(plans.forward, work, spectrum);
        for (int k = 0; k < kHalfSpectrum; ++k)
            otf[k] = spectrum[k][0] / float(kPlane);
    }

    // FFTW's arrays, aligned as the plans were planned.
    float *observed, *estimate, *work;
    fftwf_complex* spectrum;
    std::vector<float> otf;
    FftwPlanPair plans;
};

struct PlainTiming
{
    double seconds;
    double processorSeconds;
    double kernelSeconds;
};

PlainTiming TimePlainLoop(const HostDocument& document)
{
    PlainRichardsonLucy plain;
    const ThreadTimes processorStart = ThreadCpuSeconds();
    const LARGE_INTEGER start = Now();
    for (int y = 0; y < document.Height(); y += kCore)
        for (int x = 0; x < document.Width(); x += kCore)
        {
            const int x1 = std::min(x + kCore, document.Width()), y1 = std::min(y + kCore, document.Height());
            plain.Tile(document, (x + x1 - kTile) / 2, (y + y1 - kTile) / 2);
        }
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
