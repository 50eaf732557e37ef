// The native yardstick of focus repair, built by scripts/bench for the build machine itself (g++ -O3
// -march=native, the distribution's FFTW): a plain single-threaded Richardson-Lucy loop over the tiles the
// filter makes of a 4000 x 3000 RGB photograph with the default settings (256 x 256 FFT squares around cores
// of 190 x 190, the disc of 3.25 pixels), on the luminance of each square, 32 iterations of the filter's update
// E = E exp(K * (O / (K * E) - 1)). FFTW's half spectrum throughout, plans made with FFTW_PATIENT before the
// clock starts, no copies. Usage: NativeRichardsonLucy IMAGE.png; prints the wall and the processor time.
#include <fftw3.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace
{
const int kTile = 256;
const int kCore = 190;
const int kIterations = 32;
const double kDiscDiameter = 3.25;
const int kPlane = kTile * kTile;
const int kHalfSpectrum = kTile * (kTile / 2 + 1);

struct Photograph
{
    int width, height;
    std::vector<unsigned char> rgb;

    int Sample(int x, int y, int plane) const { return rgb[(std::size_t(y) * width + x) * 3 + plane]; }
};

// Whole-sample symmetric reflection, as the host serves pixels beyond the image's edge.
int Reflect(int p, int size)
{
    const int period = 2 * (size - 1);
    const int q = ((p % period) + period) % period;
    return q <= size - 1 ? q : period - q;
}

double ThreadProcessorSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

class RichardsonLucy
{
public:
    RichardsonLucy()
        : observed(fftwf_alloc_real(kPlane)), estimate(fftwf_alloc_real(kPlane)), work(fftwf_alloc_real(kPlane)),
          spectrum(fftwf_alloc_complex(kHalfSpectrum)), otf(kHalfSpectrum),
          forward(fftwf_plan_dft_r2c_2d(kTile, kTile, work, spectrum, FFTW_PATIENT)),
          inverse(fftwf_plan_dft_c2r_2d(kTile, kTile, spectrum, work, FFTW_PATIENT))
    {
        PrepareOTF();
    }

    ~RichardsonLucy()
    {
        fftwf_destroy_plan(forward);
        fftwf_destroy_plan(inverse);
        fftwf_free(spectrum);
        fftwf_free(work);
        fftwf_free(estimate);
        fftwf_free(observed);
    }

    RichardsonLucy(const RichardsonLucy&) = delete;
    RichardsonLucy& operator=(const RichardsonLucy&) = delete;

    void Tile(const Photograph& photograph, int x0, int y0)
    {
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x)
            {
                const int sx = Reflect(x0 + x, photograph.width), sy = Reflect(y0 + y, photograph.height);
                observed[y * kTile + x] =
                    float((0.299148 * photograph.Sample(sx, sy, 0) + 0.586656 * photograph.Sample(sx, sy, 1) +
                           0.114072 * photograph.Sample(sx, sy, 2)) /
                          255.0);
            }
        Blur(observed, estimate);
        for (int i = 0; i < kIterations; ++i)
        {
            Blur(estimate, work);
            for (int k = 0; k < kPlane; ++k)
                work[k] = observed[k] / work[k] - 1.0f;
            Blur(work, work);
            for (int k = 0; k < kPlane; ++k)
                estimate[k] *= std::exp(work[k]);
        }
    }

private:
    // destination = source convolved with the disc; the two may be the same plane.
    void Blur(float* source, float* destination)
    {
        fftwf_execute_dft_r2c(forward, source, spectrum);
        for (int k = 0; k < kHalfSpectrum; ++k)
        {
            spectrum[k][0] *= otf[k];
            spectrum[k][1] *= otf[k];
        }
        fftwf_execute_dft_c2r(inverse, spectrum, destination);
    }

    // The disc's OTF, its point-spread function clamped to non-negative values and normalised to a sum of 1,
    // with 1 / (S S) of the unnormalised transforms folded in.
    void PrepareOTF()
    {
        for (int v = 0; v < kTile; ++v)
            for (int u = 0; u <= kTile / 2; ++u)
            {
                const double fu = double(u) / kTile, fv = double(v < kTile / 2 ? v : v - kTile) / kTile;
                const double a = M_PI * kDiscDiameter * std::sqrt(fu * fu + fv * fv);
                otf[v * (kTile / 2 + 1) + u] = a == 0.0 ? 1.0f : float(2.0 * std::cyl_bessel_j(1.0, a) / a);
            }
        for (int k = 0; k < kHalfSpectrum; ++k)
        {
            spectrum[k][0] = otf[k];
            spectrum[k][1] = 0.0f;
        }
        fftwf_execute_dft_c2r(inverse, spectrum, work);
        double sum = 0.0;
        for (int k = 0; k < kPlane; ++k)
        {
            work[k] = std::max(work[k], 0.0f);
            sum += work[k];
        }
        for (int k = 0; k < kPlane; ++k)
            work[k] = float(work[k] / sum);
        fftwf_execute_dft_r2c(forward, work, spectrum);
        for (int k = 0; k < kHalfSpectrum; ++k)
            otf[k] = spectrum[k][0] / float(kPlane);
    }

    float *observed, *estimate, *work;
    fftwf_complex* spectrum;
    std::vector<float> otf;
    fftwf_plan forward, inverse;
};
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s IMAGE.png\n", argv[0]);
        return 2;
    }
    Photograph photograph = {0, 0, {}};
    int channels = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load(argv[1], &photograph.width, &photograph.height, &channels, 3), stbi_image_free);
    if (!pixels)
    {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    photograph.rgb.assign(pixels.get(), pixels.get() + std::size_t(photograph.width) * photograph.height * 3);

    RichardsonLucy loop;
    int tiles = 0;
    const double processorStart = ThreadProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (int y = 0; y < photograph.height; y += kCore)
        for (int x = 0; x < photograph.width; x += kCore)
        {
            const int x1 = std::min(x + kCore, photograph.width), y1 = std::min(y + kCore, photograph.height);
            loop.Tile(photograph, (x + x1 - kTile) / 2, (y + y1 - kTile) / 2);
            ++tiles;
        }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("native FFTW Richardson-Lucy, %d x %d, %d tiles of %d x %d, %d iterations: %.3f s, processor time "
                "%.3f s\n",
                photograph.width, photograph.height, tiles, kTile, kTile, kIterations, seconds,
                ThreadProcessorSeconds() - processorStart);
    return 0;
}
