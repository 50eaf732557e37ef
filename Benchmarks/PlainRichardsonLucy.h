#ifndef PLAINRICHARDSONLUCY_H
#define PLAINRICHARDSONLUCY_H

// The plain single-threaded Richardson-Lucy loop that focus repair is measured against: the tiles the filter makes
// of an 8-bit RGB picture with the default settings (256 x 256 FFT squares around cores of 190 x 190, the disc of
// 3.25 pixels), one pair of FFTW plans, the disc's normalised OTF on FFTW's half spectrum with 1 / (S S) folded
// in, and per tile the luminance square, the blurred first estimate and 32 multiplicative updates,
// E = E exp(K * (O / (K * E) - 1)); no copies. The Windows benchmark builds it on the primitives' vector kernels,
// the native yardsticks on plain loops: Kernels::RatioLessOne(observed, blurred, n) makes blurred = observed /
// blurred - 1, and Kernels::MultiplyByExp(correction, estimate, n) makes estimate = estimate exp(correction).

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

template <class Kernels>
class PlainRichardsonLucy
{
public:
    // plan(real, halfSpectrum) answers the forward (r2c) and the inverse (c2r) plan of the tile on those arrays.
    template <class Planner>
    explicit PlainRichardsonLucy(Planner plan)
        : observed(fftwf_alloc_real(kPlane)), estimate(fftwf_alloc_real(kPlane)), work(fftwf_alloc_real(kPlane)),
          spectrum(fftwf_alloc_complex(kHalfSpectrum)), otf(kHalfSpectrum), plans(plan(work, spectrum))
    {
        PrepareOTF();
    }

    ~PlainRichardsonLucy()
    {
        fftwf_destroy_plan(plans.first);
        fftwf_destroy_plan(plans.second);
        fftwf_free(spectrum);
        fftwf_free(work);
        fftwf_free(estimate);
        fftwf_free(observed);
    }

    PlainRichardsonLucy(const PlainRichardsonLucy&) = delete;
    PlainRichardsonLucy& operator=(const PlainRichardsonLucy&) = delete;

    // Every tile of the picture (Width(), Height() and Sample(x, y, plane) of 8-bit RGB), in the filter's order;
    // answers the number of tiles.
    template <class Picture>
    int AllTiles(const Picture& picture)
    {
        int tiles = 0;
        for (int y = 0; y < picture.Height(); y += kCore)
            for (int x = 0; x < picture.Width(); x += kCore)
            {
                const int x1 = std::min(x + kCore, picture.Width()), y1 = std::min(y + kCore, picture.Height());
                Tile(picture, (x + x1 - kTile) / 2, (y + y1 - kTile) / 2);
                ++tiles;
            }
        return tiles;
    }

    static const int kTile = 256;
    static const int kIterations = 32;

private:
    static const int kCore = 190;
    static const int kPlane = kTile * kTile;
    static const int kHalfSpectrum = kTile * (kTile / 2 + 1);

    // Whole-sample symmetric reflection beyond the picture's edges.
    static int Reflect(int p, int size)
    {
        const int period = 2 * (size - 1);
        const int q = ((p % period) + period) % period;
        return q <= size - 1 ? q : period - q;
    }

    template <class Picture>
    void Tile(const Picture& picture, int x0, int y0)
    {
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x)
            {
                const int sx = Reflect(x0 + x, picture.Width()), sy = Reflect(y0 + y, picture.Height());
                observed[y * kTile + x] =
                    float((0.299148 * picture.Sample(sx, sy, 0) + 0.586656 * picture.Sample(sx, sy, 1) +
                           0.114072 * picture.Sample(sx, sy, 2)) /
                          255.0);
            }
        Blur(observed, estimate);
        for (int i = 0; i < kIterations; ++i)
        {
            Blur(estimate, work);
            Kernels::RatioLessOne(observed, work, kPlane);
            Blur(work, work);
            Kernels::MultiplyByExp(work, estimate, kPlane);
        }
    }

    // destination = source convolved with the disc; the two may be the same plane.
    void Blur(float* source, float* destination)
    {
        fftwf_execute_dft_r2c(plans.first, source, spectrum);
        for (int k = 0; k < kHalfSpectrum; ++k)
        {
            spectrum[k][0] *= otf[k];
            spectrum[k][1] *= otf[k];
        }
        fftwf_execute_dft_c2r(plans.second, spectrum, destination);
    }

    // The disc's OTF, its point-spread function clamped to non-negative values and normalised to a sum of 1.
    void PrepareOTF()
    {
        const double discDiameter = 3.25;
        for (int v = 0; v < kTile; ++v)
            for (int u = 0; u <= kTile / 2; ++u)
            {
                const double fu = double(u) / kTile, fv = double(v < kTile / 2 ? v : v - kTile) / kTile;
                const double a = 3.141592654 * discDiameter * std::sqrt(fu * fu + fv * fv);
                otf[v * (kTile / 2 + 1) + u] = a == 0.0 ? 1.0f : float(2.0 * std::cyl_bessel_j(1.0, a) / a);
            }
        for (int k = 0; k < kHalfSpectrum; ++k)
        {
            spectrum[k][0] = otf[k];
            spectrum[k][1] = 0.0f;
        }
        fftwf_execute_dft_c2r(plans.second, spectrum, work);
        double sum = 0.0;
        for (int k = 0; k < kPlane; ++k)
        {
            work[k] = std::max(work[k], 0.0f);
            sum += work[k];
        }
        for (int k = 0; k < kPlane; ++k)
            work[k] = float(work[k] / sum);
        fftwf_execute_dft_r2c(plans.first, work, spectrum);
        for (int k = 0; k < kHalfSpectrum; ++k)
            otf[k] = spectrum[k][0] / float(kPlane);
    }

    // FFTW's arrays, aligned as the plans were planned.
    float *observed, *estimate, *work;
    fftwf_complex* spectrum;
    std::vector<float> otf;
    std::pair<fftwf_plan, fftwf_plan> plans;
};

#endif
