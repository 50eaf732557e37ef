/*
 * Tests the ippi two-dimensional FFT functions against reference results. Packed real and
 * natural-order complex transforms are compared with the term-by-term DFT, and the two scaling
 * flags are checked in both directions. Misaligned, padded and in-place arrays must match the
 * aligned contiguous path exactly. Further tests cover argument errors, which sizes plan from
 * built-in wisdom, and two setups of one size used in turn. They also cover every stack alignment
 * a 32-bit caller may give, and whether FFTW picks AVX codelets. SpecHolder creates a setup and
 * its work buffer once, and RealTransform and ComplexTransform pass both to each call.
 */
#include "PellucinIpp.h"

#include "AlignedArray.h"
#include "DirectDft.h"

#include <fftw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct Size
{
    int width;
    int height;
};

// Returns the smallest order whose power of two reaches n: 16 gives 4, and 1 gives 0. Every size
// used here is a power of two, so 2^order equals the side.
int Log2(int n)
{
    int order = 0;
    while ((1 << order) < n)
        ++order;
    return order;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected, double tolerance)
{
    // ASSERT here returns from this helper only, so a size mismatch skips the element checks but
    // lets the test go on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

// One specification with its work buffer, freed at the end of the test.
template <class Spec, IppStatus (*initAlloc)(Spec**, int, int, int, IppHintAlgorithm),
          IppStatus (*getBufSize)(const Spec*, int*), IppStatus (*freeSpec)(Spec*)>
class SpecHolder
{
public:
    SpecHolder(Size size, int flag) : size(size)
    {
        // status keeps the first failure. If InitAlloc fails, the buffer size is never asked for
        // and work stays empty.
        status = initAlloc(&spec, Log2(size.width), Log2(size.height), flag, ippAlgHintAccurate);
        int bytes = 0;
        if (status == ippStsNoErr)
            status = getBufSize(spec, &bytes);
        work.resize(bytes);
    }
    ~SpecHolder()
    {
        // A failed InitAlloc leaves spec at its null default, as checked for the real kind in
        // RejectsBadOrdersAndFlags, so nothing is freed.
        if (spec != 0)
            freeSpec(spec);
    }

    Size size;
    Spec* spec = 0;
    IppStatus status;
    std::vector<Ipp8u> work;
};

class RealTransform
    : public SpecHolder<IppiFFTSpec_R_32f, ippiFFTInitAlloc_R_32f, ippiFFTGetBufSize_R_32f, ippiFFTFree_R_32f>
{
public:
    RealTransform(Size size, int flag) : SpecHolder(size, flag) {}

    // Steps are in bytes per row, as in every ippi call here.
    IppStatus Forward(const float* source, int sourceStep, float* destination, int destinationStep)
    {
        return ippiFFTFwd_RToPack_32f_C1R(source, sourceStep, destination, destinationStep, spec, work.data());
    }
    IppStatus Inverse(const float* source, int sourceStep, float* destination, int destinationStep)
    {
        return ippiFFTInv_PackToR_32f_C1R(source, sourceStep, destination, destinationStep, spec, work.data());
    }

    // Out-of-place on aligned, contiguous arrays: how the engine calls it.
    std::vector<float> Forward(const std::vector<float>& image) { return Run(image, false /*inverse*/); }
    std::vector<float> Inverse(const std::vector<float>& packed) { return Run(packed, true /*inverse*/); }

private:
    // Copies the values into fresh 32-byte-aligned contiguous arrays whose step is exactly one
    // row, W × 4 bytes. EXPECT rather than ASSERT lets the destination be returned even when the
    // call fails.
    std::vector<float> Run(const std::vector<float>& values, bool inverse)
    {
        AlignedArray<float> source(values.size()), destination(values.size());
        source.Assign(values);
        const int step = size.width * static_cast<int>(sizeof(float));
        EXPECT_EQ(ippStsNoErr, inverse ? Inverse(source.data(), step, destination.data(), step)
                                       : Forward(source.data(), step, destination.data(), step));
        return destination.ToVector();
    }
};

class ComplexTransform
    : public SpecHolder<IppiFFTSpec_C_32fc, ippiFFTInitAlloc_C_32fc, ippiFFTGetBufSize_C_32fc, ippiFFTFree_C_32fc>
{
public:
    ComplexTransform(Size size, int flag) : SpecHolder(size, flag) {}

    IppStatus Run(bool inverse, const Ipp32fc* source, int sourceStep, Ipp32fc* destination, int destinationStep)
    {
        return inverse ? ippiFFTInv_CToC_32fc_C1R(source, sourceStep, destination, destinationStep, spec, work.data())
                       : ippiFFTFwd_CToC_32fc_C1R(source, sourceStep, destination, destinationStep, spec, work.data());
    }
};

// Gives the expected result of an unscaled round trip, which returns the image multiplied by W ×
// H.
std::vector<float> Scaled(std::vector<float> values, double factor)
{
    for (float& value : values)
        value = static_cast<float>(value * factor);
    return values;
}

// Float rounding of a W x H transform grows with the number of terms summed.
double ToleranceFor(Size size)
{
    // For 16 × 8 this allows 2e-5 × 128 = 0.00256 per element.
    return 2e-5 * size.width * size.height;
}
} // namespace

// The packed layout against a spectrum summed term by term, for wide, tall and square-ish sizes.
class PackedLayout : public testing::TestWithParam<Size>
{
};

TEST_P(PackedLayout, ForwardMatchesDirectDftAndInverseUndoesItUnscaled)
{
    const Size size = GetParam();
    // Each size gets its own seed, for example 1000 + 8 × 31 + 4 = 1252 for 8 × 4, and so its own
    // image.
    const unsigned seed = 1000u + size.width * 31u + size.height;
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << ", seed " << seed);
    const std::vector<float> image = RandomSamples(seed, size.width * size.height);
    RealTransform transform(size, IPP_FFT_NODIV_BY_ANY);
    ASSERT_EQ(ippStsNoErr, transform.status);

    const std::vector<float> packed = transform.Forward(image);
    ExpectNear(packed, PackedFromFullSpectrum(DirectDftOfReal(image, size.width, size.height), size.width, size.height),
               ToleranceFor(size));
    // Neither direction divides, so the inverse gives back the image times W × H.
    ExpectNear(transform.Inverse(packed), Scaled(image, size.width * size.height), ToleranceFor(size));
}

TEST_P(PackedLayout, DivideInverseFlagGivesBackTheImage)
{
    const Size size = GetParam();
    const std::vector<float> image = RandomSamples(7u, size.width * size.height);
    RealTransform transform(size, IPP_FFT_DIV_INV_BY_N);
    ASSERT_EQ(ippStsNoErr, transform.status);
    const std::vector<float> packed = transform.Forward(image);
    // Only the inverse divides: the forward result is the unscaled spectrum.
    ExpectNear(packed, PackedFromFullSpectrum(DirectDftOfReal(image, size.width, size.height), size.width, size.height),
               ToleranceFor(size));
    // The inverse divides by W × H, bringing samples back into [-1, 1), so a small fixed tolerance
    // suffices.
    ExpectNear(transform.Inverse(packed), image, 1e-5);
}

// Each shape appears in both orientations. 2 × 2 is the smallest packed layout, where every slot
// is a corner. Test names read like 8x4.
INSTANTIATE_TEST_SUITE_P(BothOrientations, PackedLayout,
                         testing::Values(Size{8, 4}, Size{4, 8}, Size{4, 16}, Size{16, 4}, Size{16, 8}, Size{8, 16},
                                         Size{2, 2}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(PackedLayoutClosedForms, AllOnesImageHasOnlyTheZeroFrequency)
{
    const Size size{16, 8};
    const int n = size.width * size.height;
    RealTransform transform(size, IPP_FFT_NODIV_BY_ANY);
    std::vector<float> expected(n, 0.0f);
    // A constant image of n = 128 ones has F(0, 0) = 128 in packed slot 0, and every other bin is
    // zero.
    expected[0] = static_cast<float>(n);
    const std::vector<float> packed = transform.Forward(std::vector<float>(n, 1.0f));
    ExpectNear(packed, expected, 1e-4);
    // The unscaled inverse of that spectrum is 128 in every sample.
    ExpectNear(transform.Inverse(packed), std::vector<float>(n, static_cast<float>(n)), 1e-3);
}

TEST(PackedLayoutClosedForms, DeltaHasUnitModulusPhaseRamp)
{
    const Size size{8, 4};
    const int x0 = 3, y0 = 1;
    std::vector<float> image(size.width * size.height, 0.0f);
    // A unit impulse at (3, 1): every bin has modulus 1, and only the phase ramps.
    image[y0 * size.width + x0] = 1.0f;
    // F(u, v) = exp(-2 pi i (u x0 / W + v y0 / H)).
    std::vector<Complex> spectrum(image.size());
    for (int v = 0; v < size.height; ++v)
        for (int u = 0; u < size.width; ++u)
            spectrum[v * size.width + u] =
                std::polar(1.0, -2.0 * M_PI * (double(u * x0) / size.width + double(v * y0) / size.height));
    RealTransform transform(size, IPP_FFT_NODIV_BY_ANY);
    // The spectrum comes from the closed form rather than from DirectDft, so the packing is
    // checked against an independent reference.
    ExpectNear(transform.Forward(image), PackedFromFullSpectrum(spectrum, size.width, size.height), 1e-6);
}

// Arrays FFTW did not plan for (misaligned, rows with padding, the same array on both sides) go through the work
// buffer and must give exactly the result of the direct path.
struct MemoryLayout
{
    const char* name;
    size_t bytesPastBoundary;
    int paddingFloats;
    bool inPlace;
};

class RealTransformMemory : public testing::TestWithParam<MemoryLayout>
{
};

TEST_P(RealTransformMemory, GivesTheSameResultAsContiguousAlignedArrays)
{
    const MemoryLayout layout = GetParam();
    const Size size{16, 8};
    const std::vector<float> image = RandomSamples(11u, size.width * size.height);
    RealTransform transform(size, IPP_FFT_NODIV_BY_ANY);
    // Reference results from the aligned, contiguous, out-of-place path of Run.
    const std::vector<float> expectedPacked = transform.Forward(image);
    const std::vector<float> expectedImage = transform.Inverse(expectedPacked);

    // PaddedRows gives a pitch of 19 floats and a step of 76 bytes. The padding floats are never
    // compared.
    const int pitch = size.width + layout.paddingFloats, step = pitch * 4;
    AlignedArray<float> source(pitch * size.height, layout.bytesPastBoundary);
    AlignedArray<float> separate(pitch * size.height, layout.bytesPastBoundary);
    // In place, destination is the very same array as source, so the forward transform overwrites
    // its input.
    AlignedArray<float>& destination = layout.inPlace ? source : separate;
    // Strips the row padding into a contiguous W × H vector that can be compared with the
    // references.
    const auto gather = [&](const AlignedArray<float>& a) {
        std::vector<float> values;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                values.push_back(a[y * pitch + x]);
        return values;
    };
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            source[y * pitch + x] = image[y * size.width + x];

    ASSERT_EQ(ippStsNoErr, transform.Forward(source.data(), step, destination.data(), step));
    // EXPECT_EQ on float vectors demands exactly equal values, not merely close ones.
    EXPECT_EQ(expectedPacked, gather(destination));
    // The inverse reads the spectrum from destination and writes into source; in place, these are
    // the same array.
    ASSERT_EQ(ippStsNoErr, transform.Inverse(destination.data(), step, source.data(), step));
    EXPECT_EQ(expectedImage, gather(source));
}

// Offsets of 4 and 8 bytes from the 32-byte boundary are tested, and PaddedRows adds 3 floats to
// each row.
INSTANTIATE_TEST_SUITE_P(Layouts, RealTransformMemory,
                         testing::Values(MemoryLayout{"Misaligned", 4, 0, false},
                                         MemoryLayout{"PaddedRows", 0, 3, false}, MemoryLayout{"InPlace", 0, 0, true},
                                         MemoryLayout{"MisalignedInPlace", 8, 0, true}),
                         [](const testing::TestParamInfo<MemoryLayout>& info) { return info.param.name; });

// Complex transforms in natural order against the direct sum, both directions, in every memory layout.
struct ComplexCase
{
    const char* name;
    Size size;
    int flag;
    bool inverse;
    MemoryLayout layout;
};

class ComplexTransformCase : public testing::TestWithParam<ComplexCase>
{
};

TEST_P(ComplexTransformCase, MatchesDirectDft)
{
    const ComplexCase c = GetParam();
    const int n = c.size.width * c.size.height;
    // The 2n values are taken in pairs as real and imaginary parts, both for the expected spectrum
    // and for the input array.
    const std::vector<float> parts = RandomSamples(23u, 2 * n);
    std::vector<Complex> samples(n);
    for (int i = 0; i < n; ++i)
        samples[i] = Complex(parts[2 * i], parts[2 * i + 1]);
    // Forward uses sign −1 and inverse +1. Only an inverse with IPP_FFT_DIV_INV_BY_N divides by n,
    // so ForwardWithDivideFlagIsUnscaled expects the plain sum.
    std::vector<Complex> expected = DirectDft(samples, c.size.width, c.size.height, c.inverse ? +1 : -1);
    if (c.inverse && c.flag == IPP_FFT_DIV_INV_BY_N)
        for (Complex& value : expected)
            value /= n;

    ComplexTransform transform(c.size, c.flag);
    ASSERT_EQ(ippStsNoErr, transform.status);
    // An Ipp32fc is two floats, 8 bytes, so MisalignedPaddedRows has a pitch of 10 elements and a
    // step of 80 bytes.
    const int pitch = c.size.width + c.layout.paddingFloats, step = pitch * 8;
    AlignedArray<Ipp32fc> source(pitch * c.size.height, c.layout.bytesPastBoundary);
    AlignedArray<Ipp32fc> separate(pitch * c.size.height, c.layout.bytesPastBoundary);
    AlignedArray<Ipp32fc>& destination = c.layout.inPlace ? source : separate;
    for (int y = 0; y < c.size.height; ++y)
        for (int x = 0; x < c.size.width; ++x)
            source[y * pitch + x] = Ipp32fc{parts[2 * (y * c.size.width + x)], parts[2 * (y * c.size.width + x) + 1]};

    ASSERT_EQ(ippStsNoErr, transform.Run(c.inverse, source.data(), step, destination.data(), step));
    for (int y = 0; y < c.size.height; ++y)
        for (int x = 0; x < c.size.width; ++x)
        {
            const Ipp32fc actual = destination[y * pitch + x];
            const Complex wanted = expected[y * c.size.width + x];
            EXPECT_NEAR(actual.re, wanted.real(), ToleranceFor(c.size)) << x << ", " << y;
            EXPECT_NEAR(actual.im, wanted.imag(), ToleranceFor(c.size)) << x << ", " << y;
        }
}

// SingleColumn plans order 0 in x, which the complex setup accepts although the real one refuses
// it. The layouts' empty names are unused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComplexTransformCase,
    testing::Values(ComplexCase{"Forward8x4", {8, 4}, IPP_FFT_NODIV_BY_ANY, false, {"", 0, 0, false}},
                    ComplexCase{"Inverse4x16", {4, 16}, IPP_FFT_NODIV_BY_ANY, true, {"", 0, 0, false}},
                    ComplexCase{
                        "ForwardWithDivideFlagIsUnscaled", {16, 8}, IPP_FFT_DIV_INV_BY_N, false, {"", 0, 0, false}},
                    ComplexCase{"InverseDivided", {8, 16}, IPP_FFT_DIV_INV_BY_N, true, {"", 0, 0, false}},
                    ComplexCase{"SingleColumn", {1, 8}, IPP_FFT_NODIV_BY_ANY, false, {"", 0, 0, false}},
                    ComplexCase{"InPlace", {8, 4}, IPP_FFT_NODIV_BY_ANY, false, {"", 0, 0, true}},
                    ComplexCase{"MisalignedPaddedRows", {8, 4}, IPP_FFT_DIV_INV_BY_N, true, {"", 8, 2, false}}),
    [](const testing::TestParamInfo<ComplexCase>& info) { return info.param.name; });

// Argument errors answer their status and leave the setup pointer untouched.
TEST(FFTSpecification, RejectsBadOrdersAndFlags)
{
    // Each case gives the orders and flag, with the statuses expected from the real and complex
    // InitAlloc. Flags 1 and 0 are refused, as are a negative order and the orders 14 and 13.
    struct Case
    {
        int orderX, orderY, flag;
        IppStatus real, complex;
    } const cases[] = {
        {3, 2, 1 /*divide forward*/, ippStsFftFlagErr, ippStsFftFlagErr},
        {3, 2, 0, ippStsFftFlagErr, ippStsFftFlagErr},
        {-1, 2, IPP_FFT_NODIV_BY_ANY, ippStsFftOrderErr, ippStsFftOrderErr},
        {0, 2, IPP_FFT_NODIV_BY_ANY, ippStsFftOrderErr, ippStsNoErr}, // the packed layout needs two columns
        {14, 13, IPP_FFT_NODIV_BY_ANY, ippStsFftOrderErr, ippStsFftOrderErr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.orderX << ", " << c.orderY << ", flag " << c.flag);
        IppiFFTSpec_R_32f* real = 0;
        EXPECT_EQ(c.real, ippiFFTInitAlloc_R_32f(&real, c.orderX, c.orderY, c.flag, ippAlgHintAccurate));
        IppiFFTSpec_C_32fc* complex = 0;
        EXPECT_EQ(c.complex, ippiFFTInitAlloc_C_32fc(&complex, c.orderX, c.orderY, c.flag, ippAlgHintAccurate));
        // Every real case fails, so the real pointer must still be null.
        EXPECT_EQ(nullptr, real);
        // Only the order-0 case creates a complex setup, and it is freed here.
        if (complex != 0)
        {
            EXPECT_EQ(ippStsNoErr, ippiFFTFree_C_32fc(complex));
        }
    }
    EXPECT_EQ(ippStsNullPtrErr, ippiFFTInitAlloc_R_32f(0, 2, 2, IPP_FFT_NODIV_BY_ANY, ippAlgHintAccurate));
}

TEST(FFTSpecification, TransformsCheckTheirArguments)
{
    RealTransform real(Size{8, 4}, IPP_FFT_NODIV_BY_ANY);
    ComplexTransform complex(Size{8, 4}, IPP_FFT_NODIV_BY_ANY);
    ASSERT_EQ(ippStsNoErr, real.status);
    ASSERT_EQ(ippStsNoErr, complex.status);
    // Each array holds 64 floats, more than the 8 × 4 = 32 the transforms read, and a row step is
    // 8 × 4 = 32 bytes.
    AlignedArray<float> a(64), b(64);
    int bytes = -1;
    EXPECT_EQ(ippStsNullPtrErr, ippiFFTGetBufSize_R_32f(0, &bytes));
    EXPECT_EQ(ippStsNullPtrErr, ippiFFTGetBufSize_R_32f(real.spec, 0));
    EXPECT_EQ(ippStsNullPtrErr, real.Forward(0, 32, b.data(), 32));
    EXPECT_EQ(ippStsNullPtrErr, ippiFFTFwd_RToPack_32f_C1R(a.data(), 32, b.data(), 32, real.spec, 0));
    // A source step of 28 bytes is shorter than one 32-byte row.
    EXPECT_EQ(ippStsStepErr, real.Forward(a.data(), 28, b.data(), 32));
    EXPECT_EQ(ippStsStepErr, real.Inverse(a.data(), 32, b.data(), 0));
    // A complex specification handed to a real transform is the wrong kind of argument.
    EXPECT_EQ(ippStsContextMatchErr,
              ippiFFTFwd_RToPack_32f_C1R(a.data(), 32, b.data(), 32,
                                         reinterpret_cast<const IppiFFTSpec_R_32f*>(complex.spec), real.work.data()));
    // The refused free leaves the complex setup alive, so ComplexTransform's destructor still
    // frees it with ippiFFTFree_C_32fc.
    EXPECT_EQ(ippStsContextMatchErr, ippiFFTFree_R_32f(reinterpret_cast<IppiFFTSpec_R_32f*>(complex.spec)));
}

// The wisdom built into the library must describe exactly the problems the transforms plan, else the filters'
// sizes would silently fall back to estimated plans.
TEST(FFTSpecification, TileSizesPlanFromTheBuiltInWisdomOthersByEstimate)
{
    const struct
    {
        Size size;
        int fromWisdom;
    } cases[] = {{{128, 128}, 1}, {{256, 256}, 1}, {{512, 512}, 1}, {{1024, 1024}, 1}, {{8, 4}, 0}, {{512, 256}, 0}};
    // Square sides from 128 to 1024 must report a wisdom plan (1). The 8 × 4 and non-square 512 ×
    // 256 cases must report an estimate (0).
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.size.width << " x " << c.size.height);
        RealTransform transform(c.size, IPP_FFT_NODIV_BY_ANY);
        ASSERT_EQ(ippStsNoErr, transform.status);
        EXPECT_EQ(c.fromWisdom, ippiFFTPlannedFromWisdom_R_32f(transform.spec));
    }
    EXPECT_EQ(0, ippiFFTPlannedFromWisdom_R_32f(0));
}

// FFT setups of one size share their plans and working arrays: two alive at once, used in turn, each with
// its own scaling, still give their own results.
TEST(FFTSpecification, SetupsOfOneSizeWorkInTurn)
{
    const Size size = {16, 8};
    const std::vector<float> image = RandomSamples(77u, size.width * size.height);
    RealTransform unscaled(size, IPP_FFT_NODIV_BY_ANY);
    RealTransform divided(size, IPP_FFT_DIV_INV_BY_N);
    ASSERT_EQ(ippStsNoErr, unscaled.status);
    ASSERT_EQ(ippStsNoErr, divided.status);
    const std::vector<float> spectrum = unscaled.Forward(image);
    // Neither flag divides the forward transform, so the divided setup's spectrum must equal the
    // other's with zero tolerance.
    ExpectNear(divided.Forward(image), spectrum, 0.0);
    ExpectNear(divided.Inverse(spectrum), image, 1e-5);
    // Using the divided setup in between must not change the unscaled setup's inverse, which still
    // multiplies by W × H.
    ExpectNear(unscaled.Inverse(spectrum), Scaled(image, size.width * size.height), ToleranceFor(size));
}

// A host may call the plug-in with the stack aligned to 4 bytes only, the least the 32-bit Windows convention
// promises, while FFTW's AVX code keeps 32-byte values on the stack: the transforms must give the same result
// from every stack offset.
extern "C" void CallWithStackOffset(void (*function)(void*), void* argument, unsigned offset);
// A 32-bit x86 cdecl trampoline. It saves ebp and loads the function, argument and offset from the
// caller's frame. It then lowers esp to the boundary, pushes the argument and calls. Afterwards it
// restores esp from ebp, which also drops the pushed argument.
asm(".text\n"
    ".globl _CallWithStackOffset\n"
    "_CallWithStackOffset:\n"
    "    pushl %ebp\n"
    "    movl %esp, %ebp\n"
    "    movl 8(%ebp), %eax\n"
    "    movl 12(%ebp), %ecx\n"
    "    movl 16(%ebp), %edx\n"
    "    andl $-32, %esp\n" // a 32-byte boundary, less the offset, less the argument pushed below
    "    subl %edx, %esp\n"
    "    pushl %ecx\n"
    "    call *%eax\n"
    "    movl %ebp, %esp\n"
    "    popl %ebp\n"
    "    ret\n");

// Carries the transform, the input and both results through the one void pointer the trampoline
// passes.
struct RoundTrip
{
    RealTransform* transform;
    const std::vector<float>* image;
    std::vector<float> spectrum, back;

    static void Run(void* self)
    {
        RoundTrip& trip = *static_cast<RoundTrip*>(self);
        trip.spectrum = trip.transform->Forward(*trip.image);
        trip.back = trip.transform->Inverse(trip.spectrum);
    }
};

TEST(FFTSpecification, TileSizesTransformAlikeFromEveryStackAlignment)
{
    for (const int side : {128, 256, 512, 1024})
    {
        RealTransform transform(Size{side, side}, IPP_FFT_NODIV_BY_ANY);
        ASSERT_EQ(ippStsNoErr, transform.status);
        std::vector<float> image(static_cast<size_t>(side) * side);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<float>((i * 7919) % 251) / 251.0f;
        RoundTrip aligned = {&transform, &image, {}, {}};
        // The reference run, made on the test's own stack.
        RoundTrip::Run(&aligned);
        // Offsets 4 to 28 in steps of 4 cover every misalignment a 4-byte-aligned stack can have
        // against 32 bytes.
        for (unsigned offset = 4; offset < 32; offset += 4)
        {
            SCOPED_TRACE(testing::Message() << side << " x " << side << ", stack offset " << offset);
            RoundTrip shifted = {&transform, &image, {}, {}};
            CallWithStackOffset(RoundTrip::Run, &shifted, offset);
            // Equality is exact, so a different stack alignment must not change a single float.
            EXPECT_EQ(aligned.spectrum, shifted.spectrum);
            EXPECT_EQ(aligned.back, shifted.back);
        }
    }
}

// PELLUCIN_SIMD=sse2 limits FFTW to its SSE2 codelets, as on a processor without AVX (ctest runs these tests once
// with it set); without it, a processor with AVX2 gets FFTW's AVX codelets.
TEST(FFTSpecification, FftwPlansAvxCodeletsOnlyWithoutTheSseTwoSwitch)
{
    const char* simd = std::getenv("PELLUCIN_SIMD");
    const bool limitedToSse2 = simd != 0 && std::strcmp(simd, "sse2") == 0;
    // When limited to SSE2, the test runs even without AVX2, since no plan may then contain AVX
    // code.
    if (!limitedToSse2 && !__builtin_cpu_supports("avx2"))
        GTEST_SKIP() << "the processor has no AVX2";
    const int side = 64; // a size without built-in wisdom, planned afresh by FFTW's estimate
    float* real = fftwf_alloc_real(side * side);
    fftwf_complex* half = fftwf_alloc_complex(side * (side / 2 + 1));
    const fftwf_plan plan = fftwf_plan_dft_r2c_2d(side, side, real, half, FFTW_ESTIMATE);
    ASSERT_NE(nullptr, plan);
    char* printed = fftwf_sprint_plan(plan);
    const std::string description(printed);
    std::free(printed); // FFTW hands the text out from malloc
    fftwf_destroy_plan(plan);
    fftwf_free(half);
    fftwf_free(real);
    // The printed plan must name no AVX codelet exactly when limited to SSE2, and must name one
    // otherwise.
    EXPECT_EQ(limitedToSse2, description.find("avx") == std::string::npos) << description;
}
