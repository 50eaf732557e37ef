// The native yardstick of focus repair, built by scripts/bench for the building machine itself (g++ -O3
// -march=native, the distribution's FFTW): the plain single-threaded Richardson-Lucy loop over the filter's tiles
// of the photograph named on the command line (PlainRichardsonLucy.h), its element-wise steps as plain loops for
// the compiler to vectorise, its plans made with FFTW_PATIENT before the clock starts. The script builds it twice:
// as it is, where g++ calls the scalar std::exp once per sample (glibc's header offers its vector exponentials to
// -ffast-math builds only), and with -ffast-math, where the exponential's loop calls the vector math library. Usage:
// NativeRichardsonLucy IMAGE.png; prints the wall time and the thread's processor time.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <utility>

#include "PlainRichardsonLucy.h"

namespace
{
// An 8-bit RGB photograph, as stb_image decodes it.
class Photograph
{
public:
    explicit Photograph(const char* path) : pixels(stbi_load(path, &width, &height, &channels, 3), stbi_image_free) {}

    bool Loaded() const { return pixels != nullptr; }
    int Width() const { return width; }
    int Height() const { return height; }
    int Sample(int x, int y, int plane) const { return pixels.get()[(std::size_t(y) * width + x) * 3 + plane]; }

private:
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels;
};

struct PlainKernels
{
    static void RatioLessOne(const float* observed, float* blurred, int n)
    {
        for (int k = 0; k < n; ++k)
            blurred[k] = observed[k] / blurred[k] - 1.0f;
    }

    static void MultiplyByExp(float* correction, float* estimate, int n)
    {
        for (int k = 0; k < n; ++k)
            estimate[k] *= std::exp(correction[k]);
    }
};

std::pair<fftwf_plan, fftwf_plan> PlanPatiently(float* real, fftwf_complex* half)
{
    const int side = PlainRichardsonLucy<PlainKernels>::kTile;
    return std::make_pair(fftwf_plan_dft_r2c_2d(side, side, real, half, FFTW_PATIENT),
                          fftwf_plan_dft_c2r_2d(side, side, half, real, FFTW_PATIENT));
}

double ThreadProcessorSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s IMAGE.png\n", argv[0]);
        return 2;
    }
    const Photograph photograph(argv[1]);
    if (!photograph.Loaded())
    {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    PlainRichardsonLucy<PlainKernels> loop(PlanPatiently);
    const double processorStart = ThreadProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    const int tiles = loop.AllTiles(photograph);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("native FFTW Richardson-Lucy, %d x %d, %d tiles of %d x %d, %d iterations: %.3f s, processor time "
                "%.3f s\n",
                photograph.Width(), photograph.Height(), tiles, PlainRichardsonLucy<PlainKernels>::kTile,
                PlainRichardsonLucy<PlainKernels>::kTile, PlainRichardsonLucy<PlainKernels>::kIterations, seconds,
                ThreadProcessorSeconds() - processorStart);
    return 0;
}
