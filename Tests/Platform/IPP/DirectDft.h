#ifndef DIRECTDFT_H
#define DIRECTDFT_H

// Reference transforms for the tests: the two-dimensional DFT summed term by term in double precision,
// F(u, v) = sum over x, y of f(x, y) exp(sign 2 pi i (u x / W + v y / H)), sign -1 forward and +1 inverse.

#include <complex>
#include <vector>

typedef std::complex<double> Complex;

// Full spectrum of a W x H image of complex samples, in natural order: element v * W + u.
std::vector<Complex> DirectDft(const std::vector<Complex>& samples, int width, int height, int sign);

std::vector<Complex> DirectDftOfReal(const std::vector<float>& samples, int width, int height);

// The packed half spectrum of a real image, W x H floats, written slot by slot from its full spectrum.
std::vector<float> PackedFromFullSpectrum(const std::vector<Complex>& spectrum, int width, int height);

// Reproducible pseudo-random samples in [-1, 1).
std::vector<float> RandomSamples(unsigned seed, int count);

#endif
