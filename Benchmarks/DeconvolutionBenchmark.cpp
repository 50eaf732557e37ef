// Prints the time of one 512 x 512 Richardson-Lucy tile (32 iterations) through the engine next to a plain loop
// over FFTW that runs the same update on its own arrays: per iteration two forward and two inverse real
// transforms, two spectrum products, the ratio, the subtraction and the exponential, and the estimate copied
// out at the end, as the engine does. The loop's exponential is the same vector primitive the engine uses (the
// C library's exp is several times slower and would hide the engine's own cost). The filter (the prepared OTF)
// is built once, outside the timing, as the algorithm caches it. The largest difference between the two
// results is printed to show that they compute the same thing.

#include "BuildOTF.h"
#include "PellucinIpp.h"
#include "XDeblurFilter.h"
#include "XOTFParameters.h"
#include "XRichardsonLucyDeconvolutionEngine.h"

#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
typedef std::chrono::steady_clock Clock;
typedef XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> XLockedOTF;

const int kSize = 512;
const unsigned kIterations = 32;
const float kDiameter = 7.5f;

double Milliseconds(const std::function<void()>& run)
{
    const Clock::time_point start = Clock::now();
    run();
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    return elapsed.count();
}

// The same deconvolution on FFTW's own half-spectrum layout, with the prepared OTF's real values.
class XRawDeconvolution
{
public:
    explicit XRawDeconvolution(const XFFT::XFrequencyHermitian<2>& otf)
        : halfWidth(kSize / 2 + 1), transfer(size_t(kSize) * halfWidth), observed(kSize * kSize),
          estimate(kSize * kSize), correction(kSize * kSize), exponential(kSize * kSize), output(kSize * kSize),
          spectrum(fftwf_alloc_complex(size_t(kSize) * halfWidth))
    {
        for (int v = 0; v < kSize; ++v)
            for (int u = 0; u < halfWidth; ++u)
            {
                const int signedV = v < kSize / 2 ? v : v - kSize;
                const int signedU = u == kSize / 2 ? -u : u;
                transfer[size_t(v) * halfWidth + u] = otf.data[otf.Slot(signedU, signedV).realIndex];
            }
        forward = fftwf_plan_dft_r2c_2d(kSize, kSize, estimate.data(), spectrum, FFTW_MEASURE);
        inverse = fftwf_plan_dft_c2r_2d(kSize, kSize, spectrum, correction.data(), FFTW_MEASURE);
    }
    ~XRawDeconvolution()
    {
        fftwf_destroy_plan(forward);
        fftwf_destroy_plan(inverse);
        fftwf_free(spectrum);
    }

    void Run(const std::vector<float>& image)
    {
        observed = image;
        estimate = image;
        Blur(estimate);
        for (unsigned iteration = 0; iteration < kIterations; ++iteration)
        {
            fftwf_execute_dft_r2c(forward, estimate.data(), spectrum);
            MultiplyByTransfer();
            fftwf_execute_dft_c2r(inverse, spectrum, correction.data());
            for (int i = 0; i < kSize * kSize; ++i)
                correction[i] = (correction[i] == 0.0f ? 1.0f : observed[i] / correction[i]) - 1.0f;
            Blur(correction);
            ippsExp_32f(correction.data(), exponential.data(), kSize * kSize);
            for (int i = 0; i < kSize * kSize; ++i)
                estimate[i] *= exponential[i];
        }
        output = estimate;
    }

    const std::vector<float>& Output() const { return output; }

private:
    void MultiplyByTransfer()
    {
        for (size_t i = 0; i < transfer.size(); ++i)
        {
            spectrum[i][0] *= transfer[i];
            spectrum[i][1] *= transfer[i];
        }
    }

    void Blur(std::vector<float>& image)
    {
        fftwf_execute_dft_r2c(forward, image.data(), spectrum);
        MultiplyByTransfer();
        fftwf_execute_dft_c2r(inverse, spectrum, image.data());
    }

    int halfWidth;
    std::vector<float> transfer, observed, estimate, correction, exponential, output;
    fftwf_complex* spectrum;
    fftwf_plan forward, inverse;
};
} // namespace

int main()
{
    const XLockedOTF sampled(kSize, kSize);
    BuildOTF(XFFT::MakeHermitianView(sampled), XOTFParameters(kDiameter));
    XDeblurFilter filter(sampled);
    XFilterThatUsesAnOTF::OTFBuffer otf = filter.GetOTF();
    const XFFT::XFourierTypeBufferLock<XFFT::XFrequencyHermitian<2>> prepared(&otf);
    const XFFT::XFrequencyHermitian<2> otfView = XFFT::MakeHermitianView(prepared);

    std::vector<float> image(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            image[y * kSize + x] =
                0.1f + 0.8f * float(((x / 32) + (y / 32)) % 2) * float((x * 7 + y * 13) % 17) / 16.0f;
    std::vector<float> engineResult(image.size());
    const XRasterAccessor<2, float> engineView = {engineResult.data(), {1, kSize}, {0, 0}, {kSize, kSize}};
    const auto throughEngine = [&]() {
        engineResult = image;
        RichardsonLucyDeconvolve(engineView, engineView, otfView, kIterations);
    };
    XRawDeconvolution raw(otfView);
    const auto rawLoop = [&]() { raw.Run(image); };
    throughEngine(); // plans the transforms of the size

    // Rounds of the two alternate, and the best round of each counts: the least disturbed measurement, taken
    // under the same load for both.
    double engineTime = 1e30, rawTime = 1e30;
    for (int round = 0; round < 5; ++round)
    {
        engineTime = std::min(engineTime, Milliseconds(throughEngine));
        rawTime = std::min(rawTime, Milliseconds(rawLoop));
    }
    double largestDifference = 0.0;
    for (size_t i = 0; i < image.size(); ++i)
        largestDifference = std::max(largestDifference, double(std::fabs(engineResult[i] - raw.Output()[i])));

    std::printf("Richardson-Lucy, one %d x %d tile, %u iterations (disc of %.1f pixels)\n", kSize, kSize, kIterations,
                kDiameter);
    std::printf("%-22s %10.1f ms\n", "engine", engineTime);
    std::printf("%-22s %10.1f ms\n", "raw FFTW loop", rawTime);
    std::printf("%-22s %10.1f %%\n", "engine overhead", 100.0 * (engineTime - rawTime) / rawTime);
    std::printf("%-22s %10.2g\n", "largest difference", largestDifference);
    return 0;
}
