/*
 * Reference results for the FFT tests, slow but exact in double precision. DirectDft sums every
 * term of the two-dimensional DFT, and DirectDftOfReal runs it forward on a real image.
 * PackedFromFullSpectrum moves a full spectrum into the packed W × H float layout that the real
 * transform is compared with.
 */
#include "DirectDft.h"

#include <cmath>
#include <random>

std::vector<Complex> DirectDft(const std::vector<Complex>& samples, int width, int height, int sign)
{
    const double twoPi = 6.283185307179586476925;
    std::vector<Complex> spectrum(samples.size());
    for (int v = 0; v < height; ++v)
        for (int u = 0; u < width; ++u)
        {
            Complex sum = 0.0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                {
                    // Reduce the phase exactly before scaling it, so large products lose no precision.
                    const double phase =
                        sign * twoPi *
                        (static_cast<double>((u * x) % width) / width + static_cast<double>((v * y) % height) / height);
                    // With u = 5, x = 7 and W = 8, the product 35 is first reduced to 3, giving a
                    // phase of 3/8 of a turn.
                    sum += samples[y * width + x] * Complex(std::cos(phase), std::sin(phase));
                }
            spectrum[v * width + u] = sum;
        }
    return spectrum;
}

std::vector<Complex> DirectDftOfReal(const std::vector<float>& samples, int width, int height)
{
    return DirectDft(std::vector<Complex>(samples.begin(), samples.end()), width, height, -1);
}

std::vector<float> PackedFromFullSpectrum(const std::vector<Complex>& spectrum, int width, int height)
{
    std::vector<float> packed(width * height);
    const auto at = [&](int u, int v) { return spectrum[v * width + u]; };
    const auto slot = [&](int row, int column) -> float& { return packed[row * width + column]; };
    // A real image has F(W − u, H − v) = conj F(u, v), so only u up to W/2 is kept. The bins with
    // u in {0, W/2} and v in {0, H/2} equal their own conjugates, so they are real and take one
    // corner float each.
    const int halfW = width / 2, halfH = height / 2;
    slot(0, 0) = float(at(0, 0).real());
    slot(0, width - 1) = float(at(halfW, 0).real());
    slot(height - 1, 0) = float(at(0, halfH).real());
    slot(height - 1, width - 1) = float(at(halfW, halfH).real());
    // For 8 × 4, column 0 reads F(0, 0), Re F(0, 1), Im F(0, 1), F(0, 2) from top to bottom.
    for (int v = 1; v < halfH; ++v)
    {
        slot(2 * v - 1, 0) = float(at(0, v).real());
        slot(2 * v, 0) = float(at(0, v).imag());
        slot(2 * v - 1, width - 1) = float(at(halfW, v).real());
        slot(2 * v, width - 1) = float(at(halfW, v).imag());
    }
    // For a 2 × 2 image both loops are empty, and only the four corners are written.
    for (int v = 0; v < height; ++v)
        for (int u = 1; u < halfW; ++u)
        {
            slot(v, 2 * u - 1) = float(at(u, v).real());
            slot(v, 2 * u) = float(at(u, v).imag());
        }
    return packed;
}

std::vector<float> RandomSamples(unsigned seed, int count)
{
    std::mt19937 engine(seed);
    std::uniform_real_distribution<float> distribution(-1.0f, 1.0f);
    std::vector<float> samples(count);
    for (float& sample : samples)
        sample = distribution(engine);
    return samples;
}
