/*
 * Checks the two-dimensional Fourier engine against a direct DFT. The packed Hermitian layout is
 * read through PackedIndex, and real and complex transforms are compared coefficient by
 * coefficient. In-place forms are shown to reuse their input memory, and neither direction is
 * found to scale. The wrapper's cache of specifications per size and kind is tested, along with
 * its size assertions and the exception raised when the primitives refuse an order.
 */
#include "WTransform2D.h"
#include "XAssertionFailedException.h"
#include "XFourierTransform.h"
#include "XLockedFourierTypeBuffer.h"

#include "DirectDft.h"
#include "LocatedFailure.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// One expected packed slot for a signed frequency (u, v) of an 8 x 4 image.
struct SlotCase
{
    int u, v;
    // imagOffset is the distance from the real part to the imaginary part, 0 when the frequency is
    // stored as purely real; conjugate means the stored imaginary part is negated on reading.
    int realIndex, imagOffset;
    bool conjugate;
};
} // namespace

TEST(PackedIndex, EightByFourTable)
{
    // (1, -2) reads the same slot as (1, 2) without conjugation because -2 and 2 are one frequency
    // when h = 4. (-1, -1) reads (1, 1) conjugated. (0, 2) and (4, 2) are purely real and sit at
    // 24 and 31 in the last row.
    const SlotCase cases[] = {
        {0, 0, 0, 0, false},  {4, 0, 7, 0, false},  {0, 2, 24, 0, false},  {4, 2, 31, 0, false},
        {1, 1, 9, 1, false},  {-1, -1, 9, 1, true}, {0, 1, 8, 8, false},   {0, -1, 8, 8, true},
        {4, 1, 15, 8, false}, {1, 2, 17, 1, false}, {1, -2, 17, 1, false}, {-4, -2, 31, 0, false},
    };
    for (const SlotCase& c : cases)
    {
        const XFFT::PackedSlot slot = XFFT::XFrequencyHermitian<2>::PackedIndex(8, 4, c.u, c.v);
        EXPECT_EQ(c.realIndex, slot.realIndex) << c.u << ", " << c.v;
        EXPECT_EQ(c.imagOffset, slot.imagOffset) << c.u << ", " << c.v;
        EXPECT_EQ(c.conjugate, slot.conjugate) << c.u << ", " << c.v;
    }
}

// Every frequency of [-W/2, W/2] x [-H/2, H/2] read through PackedIndex from the engine's forward transform is
// the coefficient of the direct DFT.
class EngineForward : public testing::TestWithParam<std::pair<int, int>>
{
};

TEST_P(EngineForward, PackedIndexReadsTheDirectDftAtEveryFrequency)
{
    const int w = GetParam().first, h = GetParam().second;
    // The packed spectrum of a real W x H image takes exactly W x H floats, so packed has the
    // image's size.
    std::vector<float> image = RandomSamples(3u, w * h), packed(w * h);
    XFFT::GetFourierTransform().ForwardRealRaw(XFFT::XSpatialReal<2>{w, h, image.data()},
                                               XFFT::XFrequencyHermitian<2>(w, h, packed.data()));
    const std::vector<Complex> spectrum = DirectDftOfReal(image, w, h);
    // Both -h/2 and h/2 (and -w/2 and w/2) are visited; they are one frequency, so each Nyquist
    // slot is checked from both signs.
    for (int v = -h / 2; v <= h / 2; ++v)
        for (int u = -w / 2; u <= w / 2; ++u)
        {
            const XFFT::PackedSlot slot = XFFT::XFrequencyHermitian<2>::PackedIndex(w, h, u, v);
            const double re = packed[slot.realIndex];
            // A zero offset marks a purely real slot, whose imaginary part is taken as 0.
            const double stored = slot.imagOffset != 0 ? packed[slot.realIndex + slot.imagOffset] : 0.0;
            const double im = slot.conjugate ? -stored : stored;
            // Wraps a signed frequency to the DFT's unsigned index, e.g. u = -3 with w = 8 gives
            // 5.
            const Complex expected = spectrum[((v + h) % h) * w + (u + w) % w];
            EXPECT_NEAR(expected.real(), re, 1e-4) << u << ", " << v;
            EXPECT_NEAR(expected.imag(), im, 1e-4) << u << ", " << v;
        }
}

// 2 x 2 has only zero and Nyquist frequencies in each direction.
INSTANTIATE_TEST_SUITE_P(Sizes, EngineForward,
                         testing::Values(std::make_pair(8, 4), std::make_pair(4, 16), std::make_pair(16, 8),
                                         std::make_pair(2, 2)));

// A constant image of ones has all its energy at zero frequency: slot 0 must be n = 128 and every
// other packed value 0. The inverse then gives 128 at each sample, so neither direction divides by
// the size.
TEST(FourierTransform, BufferFormsLockAndDoNotScale)
{
    const int w = 16, h = 8, n = w * h;
    XFFT::XLockedFourierTypeBuffer<XFFT::XSpatialReal<2>> image(w, h), back(w, h);
    XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> spectrum(w, h);
    std::fill(image.GetData(), image.GetData() + n, 1.0f);

    XFFT::XFourierTransform<2>& transform = XFFT::GetFourierTransform();
    transform.Forward(image, spectrum);
    EXPECT_FLOAT_EQ(float(n), spectrum.GetData()[0]);
    for (int i = 1; i < n; ++i)
        EXPECT_NEAR(0.0f, spectrum.GetData()[i], 1e-4) << i;
    transform.Inverse(spectrum, back);
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(float(n), back.GetData()[i], 1e-3) << i;
}

TEST(FourierTransform, InPlaceFormsShareTheMemoryAndRoundTripTimesTheSize)
{
    const int w = 8, h = 16, n = w * h;
    const std::vector<float> samples = RandomSamples(17u, n);
    XFFT::XLockedFourierTypeBuffer<XFFT::XSpatialReal<2>> image(w, h);
    std::copy(samples.begin(), samples.end(), image.GetData());
    const std::vector<float> expected = PackedFromFullSpectrum(DirectDftOfReal(samples, w, h), w, h);

    XFFT::XFourierTransform<2>& transform = XFFT::GetFourierTransform();
    // ForwardInPlace turns the spatial buffer into a Hermitian buffer over the same floats, as the
    // pointer comparison below checks.
    XFFT::XFourierTransform<2>::HermitianBuffer spectrum = transform.ForwardInPlace(image);
    {
        // The lock is scoped so it ends before the spectrum is passed to InverseInPlace.
        const XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> locked(spectrum);
        EXPECT_EQ(image.GetData(), locked.GetData());
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(expected[i], locked.GetData()[i], 1e-4) << i;
    }
    XFFT::XFourierTransform<2>::SpatialBuffer back = transform.InverseInPlace(spectrum);
    const XFFT::XLockedFourierTypeBuffer<XFFT::XSpatialReal<2>> locked(back);
    EXPECT_EQ(image.GetData(), locked.GetData());
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(samples[i] * n, locked.GetData()[i], 1e-3) << i;
}

TEST(FourierTransform, ComplexRawAndInPlaceMatchTheDirectDft)
{
    const int w = 4, h = 8, n = w * h;
    // Interleaved real and imaginary parts: 2n floats for n complex samples.
    const std::vector<float> parts = RandomSamples(29u, 2 * n);
    std::vector<Complex> samples(n);
    for (int i = 0; i < n; ++i)
        samples[i] = Complex(parts[2 * i], parts[2 * i + 1]);
    // The last argument is the sign of the exponent: -1 for the forward transform, +1 for the
    // inverse.
    const std::vector<Complex> forward = DirectDft(samples, w, h, -1), inverse = DirectDft(samples, w, h, +1);

    XFFT::XFourierTransform<2>& transform = XFFT::GetFourierTransform();
    std::vector<float> source = parts, out(2 * n), inPlace = parts;
    transform.ForwardComplexRaw(XFFT::XComplexView{w, h, source.data()}, XFFT::XComplexView{w, h, out.data()});
    const XFFT::XComplexView result = transform.InverseComplexInPlaceRaw(XFFT::XComplexView{w, h, inPlace.data()});
    EXPECT_EQ(inPlace.data(), result.data);
    for (int i = 0; i < n; ++i)
    {
        EXPECT_NEAR(forward[i].real(), out[2 * i], 1e-4) << i;
        EXPECT_NEAR(forward[i].imag(), out[2 * i + 1], 1e-4) << i;
        EXPECT_NEAR(inverse[i].real(), inPlace[2 * i], 1e-4) << i;
        EXPECT_NEAR(inverse[i].imag(), inPlace[2 * i + 1], 1e-4) << i;
    }
    // The out-of-place forward transform leaves its source unchanged.
    EXPECT_EQ(parts, source);
}

TEST(FourierTransform, ScaleFactors)
{
    XFFT::XFourierTransform<2>& transform = XFFT::GetFourierTransform();
    // Only the size is read, so no data pointer is needed.
    const XFFT::XSpatialReal<2> size512 = {512, 512, 0};
    EXPECT_EQ(1.0f, transform.ForwardScaleFactor(size512));
    // 512 * 512 = 262144: the inverse factor is one over the sample count, the forward factor 1.
    EXPECT_EQ(1.0f / 262144.0f, transform.InverseScaleFactor(size512));
    EXPECT_EQ(1.0f, transform.ForwardNormalisation(size512));
    EXPECT_EQ(1.0f / 262144.0f, transform.InverseNormalisation(size512));
}

TEST(WFourierTransform, KeepsOneSpecificationPerSizeAndKind)
{
    XFFT2D::WFourierTransform transform;
    // Specifications are kept per size and kind: the same request returns the same pointer, a
    // transposed size a different one.
    const boost::shared_ptr<IppiFFTSpecInit> first = transform.GetRealSpec(8, 4);
    EXPECT_EQ(first, transform.GetRealSpec(8, 4));
    EXPECT_NE(first, transform.GetRealSpec(4, 8));
    EXPECT_EQ(transform.GetComplexSpec(8, 4), transform.GetComplexSpec(8, 4));
    EXPECT_GT(first->GetBufferSize(), 0);
}

TEST(WFourierTransform, SizeFaultsFailAssertionsBeforeAnyTransform)
{
    XFFT2D::WFourierTransform transform;
    // 6 and 12 are not powers of two.
    EXPECT_ASSERTION_IN(transform.GetRealSpec(6, 8), "WTransform2D.cpp");
    EXPECT_ASSERTION_IN(transform.GetComplexSpec(8, 12), "WTransform2D.cpp");
    std::vector<float> a(64, 1.0f), b(64, -1.0f);
    // An 8 x 8 source against a 4 x 8 destination.
    EXPECT_ASSERTION_IN(
        transform.ForwardRealRaw(XFFT::XSpatialReal<2>{8, 8, a.data()}, XFFT::XFrequencyHermitian<2>(4, 8, b.data())),
        "WTransform2D.cpp");
    // The destination is untouched, so the size check comes before any writing.
    EXPECT_EQ(std::vector<float>(64, -1.0f), b);
    EXPECT_ASSERTION_IN(
        transform.InverseComplexRaw(XFFT::XComplexView{4, 4, a.data()}, XFFT::XComplexView{4, 2, b.data()}),
        "WTransform2D.cpp");
}

TEST(WFourierTransform, PrimitiveFailuresBecomeIntelExceptions)
{
    // A complex transform of width 0 has an order the primitives refuse.
    XFFT2D::WFourierTransform transform;
    // The refusal surfaces as the named exception type with this message, thrown from its own
    // source file, rather than as an assertion.
    EXPECT_LOCATED_THROW(transform.GetComplexSpec(0, 4), WIntelException,
                         "of an Intel error initialising fourier transform.", "WIntelException.cpp");
}
