// Speed of the focus-repair deliverable through the stand-in host: a 12-megapixel 8-bit RGB image
// (4000 x 3000) repaired with the default settings (the disc of 3.25 pixels, no EXIF data: 256 x 256 FFT
// tiles around cores of 190 x 190), as a Start without a dialog runs it. Beside it, in the same program,
// a plain single-threaded Richardson-Lucy loop over FFTW on the same tiles (the luminance of each 256 x 256
// square, 32 iterations of the same update), and the ratio of the two times. The plain loop's exponentials
// (the C library's expf, one call per sample) are timed apart too, and the ratio to the loop without them is
// printed as well: the filter's exponential is vectorised, so that ratio is the stricter comparison.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <fftw3.h>
#include <windows.h>

#include "FilterRunTiming.h"
#include "HostCodes.h"

namespace
{
const int kWidth = 4000;
const int kHeight = 3000;
const int kTile = 256;
const int kCore = 190;
const int kIterations = 32;
const double kDiscDiameter = 3.25;

// Soft bands with grain on every channel.
void FillPicture(HostDocument& document)
{
    std::uint32_t state = 1u;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int plane = 0; plane < 3; ++plane)
            {
                state = state * 1664525u + 1013904223u;
                const int band = 50 + 50 * ((x / 90 + y / 70 + plane) % 3);
                document.SetSample(x, y, plane, std::uint16_t(band + (state >> 27)));
            }
}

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

// The plain loop: one set of FFTW plans, the disc's normalised OTF on the half spectrum with 1 / (S S) folded
// in, and per tile the luminance square, the blurred first estimate and 32 multiplicative updates.
class PlainRichardsonLucy
{
public:
    PlainRichardsonLucy()
        : exponentialSeconds(0.0), observed(kTile * kTile), estimate(kTile * kTile), work(kTile * kTile), otf(kTile * (kTile / 2 + 1)),
          spectrum(fftwf_alloc_complex(size_t(kTile) * (kTile / 2 + 1))),
          forward(fftwf_plan_dft_r2c_2d(kTile, kTile, work.data(), spectrum, FFTW_MEASURE)),
          inverse(fftwf_plan_dft_c2r_2d(kTile, kTile, spectrum, work.data(), FFTW_MEASURE))
    {
        PrepareOTF();
    }

    ~PlainRichardsonLucy()
    {
        fftwf_destroy_plan(forward);
        fftwf_destroy_plan(inverse);
        fftwf_free(spectrum);
    }

    void Tile(const HostDocument& document, int x0, int y0)
    {
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x)
            {
                const int sx = Reflect(x0 + x, kWidth), sy = Reflect(y0 + y, kHeight);
                observed[y * kTile + x] = float((0.299148 * document.Sample(sx, sy, 0) +
                                                 0.586656 * document.Sample(sx, sy, 1) +
                                                 0.114072 * document.Sample(sx, sy, 2)) / 255.0);
            }
        work = observed;
        Convolve();
        estimate = work;
        for (int i = 0; i < kIterations; ++i)
        {
            work = estimate;
            Convolve();
            for (int k = 0; k < kTile * kTile; ++k)
                work[k] = observed[k] / work[k] - 1.0f;
            Convolve();
            const LARGE_INTEGER start = Now();
            for (int k = 0; k < kTile * kTile; ++k)
                estimate[k] *= std::exp(work[k]);
            exponentialSeconds += Seconds(start, Now());
        }
    }

    // The time spent in the exponentials so far.
    double exponentialSeconds;

private:
    void Convolve()
    {
        fftwf_execute(forward);
        for (std::size_t k = 0; k < otf.size(); ++k)
        {
            spectrum[k][0] *= otf[k];
            spectrum[k][1] *= otf[k];
        }
        fftwf_execute(inverse);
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
        for (std::size_t k = 0; k < otf.size(); ++k)
        {
            spectrum[k][0] = otf[k];
            spectrum[k][1] = 0.0f;
        }
        fftwf_execute(inverse);
        double sum = 0.0;
        for (float& value : work)
        {
            value = std::max(value, 0.0f);
            sum += value;
        }
        for (float& value : work)
            value = float(value / sum);
        fftwf_execute(forward);
        for (std::size_t k = 0; k < otf.size(); ++k)
            otf[k] = spectrum[k][0] / float(kTile * kTile);
    }

    std::vector<float> observed, estimate, work, otf;
    fftwf_complex* spectrum;
    fftwf_plan forward, inverse;
};

struct PlainTiming
{
    double seconds;
    double exponentialSeconds;
};

PlainTiming TimePlainLoop(const HostDocument& document)
{
    PlainRichardsonLucy plain;
    const LARGE_INTEGER start = Now();
    for (int y = 0; y < kHeight; y += kCore)
        for (int x = 0; x < kWidth; x += kCore)
        {
            const int x1 = std::min(x + kCore, kWidth), y1 = std::min(y + kCore, kHeight);
            plain.Tile(document, (x + x1 - kTile) / 2, (y + y1 - kTile) / 2);
        }
    return PlainTiming{Seconds(start, Now()), plain.exponentialSeconds};
}
} // namespace

int main()
{
    // Saved settings would change the model and the tiles: use the defaults.
    RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Pellucine\\Brindlemar");

    HostDocument document(kWidth, kHeight, 3, 1);
    FillPicture(document);
    const HostDocument original = document;
    const FilterRunTiming run = TimeFilterRun(BRINDLEMAR_PLUGIN, document);
    const PlainTiming plain = TimePlainLoop(original);
    const double withoutExponentials = plain.seconds - plain.exponentialSeconds;

    const double megapixels = double(kWidth) * kHeight / 1e6;
    std::printf("Brindlemar, %d x %d 8-bit RGB (%.1f megapixels), default settings: result %d\n", kWidth, kHeight,
                megapixels, int(run.result));
    std::printf("filter through the host: %.2f s, %.2f megapixels per second\n", run.seconds,
                run.MegapixelsPerSecond(document));
    std::printf("plain FFTW Richardson-Lucy, same tiles, single thread: %.2f s, %.2f megapixels per second\n",
                plain.seconds, megapixels / plain.seconds);
    std::printf("  of which the C library's exponentials: %.2f s\n", plain.exponentialSeconds);
    std::printf("ratio filter / plain loop: %.2f (goal: at most 1.2)\n", run.seconds / plain.seconds);
    std::printf("ratio filter / plain loop without its exponentials: %.2f\n", run.seconds / withoutExponentials);
    return run.result == kPSNoErr ? 0 : 1;
}
