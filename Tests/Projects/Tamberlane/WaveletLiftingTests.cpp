/*
 * Tests the two-dimensional lifting wavelet supplier for grey and colour pixels. Forward lifting
 * of low-degree polynomials must leave zero detail, and forward followed by inverse must return
 * the noise image it started from. A source that is missing, or that returns too few rows, must
 * trip an assertion. Each test wraps a function-backed source in one or two wavelet stages that
 * share the argument 3u, reads a rectangle through Values and indexes the flat result row by row.
 */
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "PyramidTestSupport.h"
#include "XSpaceSupplierThatWaveletTransforms.h"

namespace
{
typedef XSpaceSupplierThatWaveletTransforms<2, float> XGreyWavelet;
typedef XSpaceSupplierThatWaveletTransforms<2, Colour> XColourWavelet;

struct PolynomialCase
{
    const char* name;
    std::function<float(int, int)> value;
};

// Integer-valued polynomials of degree up to 3 small enough that every lifting
// step is exact in single precision, so their detail is exactly zero and the
// low-pass samples keep the polynomial's values.
TEST(WaveletLifting, PolynomialsOfDegreeThreeHaveNoDetail)
{
    const PolynomialCase cases[] = {
        {"constant 1", [](int, int) { return 1.0f; }},
        {"ramp along x", [](int x, int) { return float(x); }},
        {"ramp along y", [](int, int y) { return float(3 * y - 7); }},
        {"cubic", [](int x, int y) { return float(x * x * x - 3 * x * x * y + 2 * x * y * y + y * y * y - x + 5); }},
    };
    const XMathRect region = {-10, -9, 20, 21};
    for (const PolynomialCase& c : cases)
    {
        XGreyWavelet forward(boost::make_shared<XFunctionSupplier<float>>(c.value), kForwardLifting, 3u);
        const std::vector<float> coefficients = Values<float>(forward, region);
        for (int y = region.y0; y < region.y1; ++y)
            for (int x = region.x0; x < region.x1; ++x)
            {
                // The flat result is row-major, so with x0 -10 and width 30, the point (-9, -9) is
                // at index 1 and (-10, -8) is at index 30.
                const float coefficient = coefficients[(x - region.x0) + (y - region.y0) * region.Width()];
                // Low-pass samples sit where both coordinates are even. On two's-complement ints,
                // -10 & 1 is 0 and -9 & 1 is 1, so negative coordinates work too.
                const bool coarse = (x & 1) == 0 && (y & 1) == 0;
                EXPECT_EQ(coarse ? c.value(x, y) : 0.0f, coefficient) << c.name << " at " << x << ", " << y;
            }
    }
}

template <class T>
void ExpectForwardThenInverseIsIdentity(std::function<T(int, int)> value,
                                        std::function<float(const T&, const T&)> distance)
{
    const boost::shared_ptr<XFunctionSupplier<T>> image = boost::make_shared<XFunctionSupplier<T>>(value);
    const boost::shared_ptr<XSpaceSupplier<2, T>> forward =
        boost::make_shared<XSpaceSupplierThatWaveletTransforms<2, T>>(image, kForwardLifting, 3u);
    XSpaceSupplierThatWaveletTransforms<2, T> inverse(forward, kInverseLifting, 3u);
    // Negative and odd-width bounds exercise the boundary handling of both stages.
    const XMathRect region = {-7, 3, 25, 18};
    const std::vector<T> result = Values<T>(inverse, region);
    float largest = 0.0f;
    for (int y = region.y0; y < region.y1; ++y)
        for (int x = region.x0; x < region.x1; ++x)
            largest =
                std::max(largest, distance(value(x, y), result[(x - region.x0) + (y - region.y0) * region.Width()]));
    // Noise values are below 1, so 1e-6 allows only rounding error from the float lifting steps.
    EXPECT_LT(largest, 1e-6f);
    // The first recorded request is the read region grown by 7 on every side, for example x0 -7
    // becomes -14 and y1 18 becomes 25. This covers the footprints of the inverse and forward
    // stages.
    EXPECT_EQ((XMathRect{-14, -4, 31, 25}), image->requests.front()) << "forward of the inverse's source region";
}

float Noise(int x, int y, int salt)
{
    // Unsigned arithmetic makes negative coordinates wrap instead of overflowing. Masking to 10
    // bits gives multiples of 1/1024 from 0 to 1023/1024.
    return float((unsigned(x) * 7919u + unsigned(y) * 104729u + unsigned(salt) * 1299709u) & 1023u) / 1024.0f;
}

TEST(WaveletLifting, ForwardThenInverseGivesTheImageBack)
{
    ExpectForwardThenInverseIsIdentity<float>([](int x, int y) { return Noise(x, y, 0); },
                                              [](const float& a, const float& b) { return std::fabs(a - b); });
    ExpectForwardThenInverseIsIdentity<Colour>(
        [](int x, int y) {
            return Colour{{Noise(x, y, 1), Noise(x, y, 2), Noise(x, y, 3)}};
        },
        [](const Colour& a, const Colour& b) {
            // Colour distance is the largest absolute difference over the three channels.
            return std::max({std::fabs(a[0] - b[0]), std::fabs(a[1] - b[1]), std::fabs(a[2] - b[2])});
        });
}

// A source that answers with one row fewer than asked.
class XShortSupplier final : public XSpaceSupplier<2, float>
{
public:
    void SupplyRegion(const XRasterAccessor<2, float>& accessor) override
    {
        for (int y = accessor.low[1]; y < accessor.high[1]; ++y)
            for (int x = accessor.low[0]; x < accessor.high[0]; ++x)
                accessor.At(x, y) = 0.0f;
    }

    XRasterBuffer<2, float> SupplyIntoRaster(const XMathRect& region) override
    {
        XMathRect shorter = region;
        // Dropping y1 by one returns a raster one row short of what the filter asked for.
        --shorter.y1;
        return XSpaceSupplier<2, float>::SupplyIntoRaster(shorter);
    }
};

TEST(WaveletLifting, ASourceRasterTooSmallFailsBeforeReadingOutsideIt)
{
    XGreyWavelet forward(boost::make_shared<XShortSupplier>(), kForwardLifting, 3u);
    EXPECT_ASSERTION_IN(forward.SupplyIntoRaster({0, 0, 4, 4}), "XKernelFilter.h");
}

TEST(WaveletLifting, AStageWithoutSourceFailsAnAssertion)
{
    // An empty pointer stands for a stage with no source.
    XGreyWavelet forward(boost::shared_ptr<XSpaceSupplier<2, float>>(), kForwardLifting, 3u);
    EXPECT_ASSERTION_IN(forward.SupplyIntoRaster({0, 0, 4, 4}), "XSpaceSupplierThatFilters.h");
}
} // namespace
