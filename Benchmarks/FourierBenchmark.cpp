// Prints the time of one forward plus one inverse real 2-D transform through the Fourier engine next to FFTW
// executed directly on the same buffers, for square sizes 128 to 1024, and the engine's overhead. The engine
// adds a work buffer per call and the conversion to and from the packed layout.

#include "XFourierTransform.h"
#include "XLockedFourierTypeBuffer.h"

#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace
{
typedef std::chrono::steady_clock Clock;

// The mean time per run of one round, in milliseconds.
double MillisecondsPerRun(const std::function<void()>& run, int runsPerRound)
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < runsPerRound; ++i)
        run();
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    return elapsed.count() / runsPerRound;
}

void Measure(int size)
{
    XFFT::XLockedFourierTypeBuffer<XFFT::XSpatialReal<2>> image(size, size);
    XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> spectrum(size, size);
    for (int i = 0; i < size * size; ++i)
        image.GetData()[i] = float((i * 7919) % 257) / 257.0f;
    const XFFT::XSpatialReal<2> spatialView = {size, size, image.GetData()};
    const XFFT::XFrequencyHermitian<2> hermitianView(size, size, spectrum.GetData());

    XFFT::XFourierTransform<2>& engine = XFFT::GetFourierTransform();
    const auto throughEngine = [&]() {
        engine.ForwardRealRaw(spatialView, hermitianView);
        engine.InverseRealRaw(hermitianView, spatialView);
    };
    throughEngine(); // plans the size

    // Raw FFTW on the same image buffer, with its own half-spectrum array (the packed layout is the engine's).
    fftwf_complex* half = fftwf_alloc_complex(size_t(size) * (size / 2 + 1));
    const fftwf_plan forward = fftwf_plan_dft_r2c_2d(size, size, image.GetData(), half, FFTW_MEASURE);
    const fftwf_plan inverse = fftwf_plan_dft_c2r_2d(size, size, half, image.GetData(), FFTW_MEASURE);
    for (int i = 0; i < size * size; ++i)
        image.GetData()[i] = float((i * 7919) % 257) / 257.0f;
    const auto rawFftw = [&]() {
        fftwf_execute_dft_r2c(forward, image.GetData(), half);
        fftwf_execute_dft_c2r(inverse, half, image.GetData());
    };

    const int runs = std::max(4, (1 << 22) / (size * size));
    // Rounds of the two alternate, and the best round of each counts: the least disturbed measurement, taken
    // under the same load for both.
    double engineTime = 1e30, rawTime = 1e30;
    for (int round = 0; round < 7; ++round)
    {
        engineTime = std::min(engineTime, MillisecondsPerRun(throughEngine, runs));
        rawTime = std::min(rawTime, MillisecondsPerRun(rawFftw, runs));
    }
    std::printf("%5d x %-5d %10.3f ms %10.3f ms %8.1f %%\n", size, size, engineTime, rawTime,
                100.0 * (engineTime - rawTime) / rawTime);
    fftwf_destroy_plan(forward);
    fftwf_destroy_plan(inverse);
    fftwf_free(half);
}
} // namespace

int main()
{
    std::printf("forward + inverse real 2-D transform\n");
    std::printf("%-11s %13s %13s %10s\n", "size", "engine", "raw FFTW", "overhead");
    for (int size = 128; size <= 1024; size *= 2)
        Measure(size);
    return 0;
}
