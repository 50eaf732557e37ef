// What FFTW's planning flags cost and gain for the real 2-D transforms the filters run: for square sizes 128 to
// 1024, the time to plan a forward and an inverse transform with FFTW_ESTIMATE, FFTW_MEASURE and FFTW_PATIENT
// (each from empty wisdom), and the time of one forward plus one inverse transform with each pair of plans.

#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{
typedef std::chrono::steady_clock Clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct PlanFigures
{
    double planning;
    double transform;
};

PlanFigures Measure(int size, unsigned flags, float* image, fftwf_complex* half)
{
    fftwf_forget_wisdom();
    const Clock::time_point planStart = Clock::now();
    const fftwf_plan forward = fftwf_plan_dft_r2c_2d(size, size, image, half, flags);
    const fftwf_plan inverse = fftwf_plan_dft_c2r_2d(size, size, half, image, flags);
    const double planning = MillisecondsSince(planStart);
    for (int i = 0; i < size * size; ++i)
        image[i] = float((i * 7919) % 257) / 257.0f;
    const int runs = std::max(4, (1 << 22) / (size * size));
    // The best of several rounds: the least disturbed measurement on a shared machine.
    double best = 1e30;
    for (int round = 0; round < 7; ++round)
    {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < runs; ++i)
        {
            fftwf_execute(forward);
            fftwf_execute(inverse);
        }
        best = std::min(best, MillisecondsSince(start) / runs);
    }
    fftwf_destroy_plan(forward);
    fftwf_destroy_plan(inverse);
    return PlanFigures{planning, best};
}
} // namespace

int main()
{
    const struct
    {
        const char* name;
        unsigned flags;
    } kinds[] = {{"estimate", FFTW_ESTIMATE}, {"measure", FFTW_MEASURE}, {"patient", FFTW_PATIENT}};
    std::printf("real 2-D transforms: planning (forward and inverse) and one forward + inverse\n");
    std::printf("%-11s %-9s %14s %14s\n", "size", "flags", "planning", "transforms");
    for (int size = 128; size <= 1024; size *= 2)
    {
        float* image = fftwf_alloc_real(size_t(size) * size);
        fftwf_complex* half = fftwf_alloc_complex(size_t(size) * (size / 2 + 1));
        for (const auto& kind : kinds)
        {
            const PlanFigures figures = Measure(size, kind.flags, image, half);
            std::printf("%5d x %-5d %-9s %11.1f ms %11.3f ms\n", size, size, kind.name, figures.planning,
                        figures.transform);
        }
        fftwf_free(image);
        fftwf_free(half);
    }
    return 0;
}
