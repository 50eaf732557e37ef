/*
 * Tests the conversion of a natural-order real raster into the packed layout the Fourier routines
 * use, and shows what the converted raster is for. Three tests pin Convert's exact output on a 4 x
 * 4 ramp, its assertions on odd or zero sizes, and the kinds for which ConvertIntelPackingIfNeeded
 * converts. The parameterised test builds a real transfer function from a symmetric kernel and
 * converts it. It then multiplies the result into a forward spectrum and compares the inverse
 * transform with a direct circular convolution.
 */
#include "WIntelFourierPackingRoutines.h"
#include "XAssertionFailedException.h"
#include "XFourierTransform.h"
#include "XFrequencyHermitianProcessingFunctions.h"

#include "DirectDft.h"
#include "LocatedFailure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

TEST(WIntelFourierPackingRoutines, ConvertWritesEachValueIntoBothSlotsOfItsCoefficient)
{
    std::vector<float> source(16);
    std::iota(source.begin(), source.end(), 0.0f);
    // Every expected value is finite and NaN never compares equal, so a slot that Convert leaves
    // unwritten fails the comparison.
    std::vector<float> destination(16, NAN);
    WIntelFourierPackingRoutines::Convert(source.data(), destination.data(), 4, 4);
    // Column 1 of each row fills slots 1 and 2. Rows 0 and 1 keep their own columns 0 and 2 at the
    // ends, while rows 2 and 3 take them from the row above (4, 6 and 8, 10). So source column 3
    // and the values 12 and 14 never appear.
    EXPECT_EQ((std::vector<float>{0, 1, 1, 2, 4, 5, 5, 6, 4, 9, 9, 6, 8, 13, 13, 10}), destination);
}

TEST(WIntelFourierPackingRoutines, OddOrEmptySizesFailBeforeWriting)
{
    const std::vector<float> source(64, 1.0f);
    const struct
    {
        int rows, columns;
    } sizes[] = {{4, 5}, {5, 4}, {0, 4}, {4, 0}};
    for (const auto& size : sizes)
    {
        std::vector<float> destination(64, -1.0f);
        EXPECT_ASSERTION_IN(
            WIntelFourierPackingRoutines::Convert(source.data(), destination.data(), size.rows, size.columns),
            "WIntelFourierPackingRoutines.cpp");
        // Destination is refilled for each size and compared after each throw, which shows that
        // the assertion fires before any write.
        EXPECT_EQ(std::vector<float>(64, -1.0f), destination);
    }
}

TEST(ConvertIntelPackingIfNeeded, ConvertsOnlyForKindsTwoAndThree)
{
    std::vector<float> source(16);
    std::iota(source.begin(), source.end(), 0.0f);
    std::vector<float> converted(16);
    WIntelFourierPackingRoutines::Convert(source.data(), converted.data(), 4, 4);
    for (long kind : {4L, 3L, 2L, -1L})
    {
        std::vector<float> destination(16, -1.0f);
        ConvertIntelPackingIfNeeded(kind, source.data(), destination.data(), 4, 4);
        // Kinds 2 and 3 must match Convert's output; 4 and -1 must leave the -1 fill untouched.
        EXPECT_EQ(kind == 2 || kind == 3 ? converted : std::vector<float>(16, -1.0f), destination) << "kind " << kind;
    }
}

namespace
{
// A kernel with k(x, y) = k(-x, -y) (periodically), whose spectrum is therefore real and symmetric.
std::vector<float> SymmetricKernel(int width, int height)
{
    const std::vector<float> random = RandomSamples(5u, width * height);
    std::vector<float> kernel(random.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            kernel[y * width + x] =
                0.5f * (random[y * width + x] + random[((height - y) % height) * width + (width - x) % width]);
    return kernel;
}

std::vector<double> CircularConvolution(const std::vector<float>& image, const std::vector<float>& kernel, int width,
                                        int height)
{
    std::vector<double> result(image.size(), 0.0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int yy = 0; yy < height; ++yy)
                for (int xx = 0; xx < width; ++xx)
                    result[y * width + x] += double(image[yy * width + xx]) *
                                             kernel[((y - yy + height) % height) * width + (x - xx + width) % width];
    return result;
}
} // namespace

// Multiplying a packed spectrum float by float with the converted transfer function is the multiplication of
// every coefficient by the real transfer function: transforming back gives W x H times the circular convolution.
class PackedTransferFunction : public testing::TestWithParam<std::pair<int, int>>
{
};

TEST_P(PackedTransferFunction, MultiplyingTheSpectrumConvolvesCircularly)
{
    const int width = GetParam().first, height = GetParam().second, n = width * height;
    const std::vector<float> kernel = SymmetricKernel(width, height);
    std::vector<float> transfer(n); // natural frequency order
    const std::vector<Complex> kernelSpectrum = DirectDftOfReal(kernel, width, height);
    for (int i = 0; i < n; ++i)
        transfer[i] = static_cast<float>(kernelSpectrum[i].real());
    std::vector<float> packedTransfer(n);
    // Convert takes rows then columns, so height is passed first.
    WIntelFourierPackingRoutines::Convert(transfer.data(), packedTransfer.data(), height, width);

    std::vector<float> image = RandomSamples(9u, n), spectrum(n), result(n);
    XFFT::XFourierTransform<2>& transform = XFFT::GetFourierTransform();
    transform.ForwardRealRaw(XFFT::XSpatialReal<2>{width, height, image.data()},
                             XFFT::XFrequencyHermitian<2>(width, height, spectrum.data()));
    XFrequencyHermitianMultiply(XFFT::XFrequencyHermitian<2>(width, height, packedTransfer.data()),
                                XFFT::XFrequencyHermitian<2>(width, height, spectrum.data()));
    transform.InverseRealRaw(XFFT::XFrequencyHermitian<2>(width, height, spectrum.data()),
                             XFFT::XSpatialReal<2>{width, height, result.data()});

    const std::vector<double> expected = CircularConvolution(image, kernel, width, height);
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(expected[i] * n, result[i], 1e-3 * n) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PackedTransferFunction,
                         testing::Values(std::make_pair(8, 4), std::make_pair(4, 8), std::make_pair(16, 16),
                                         std::make_pair(2, 2)));
