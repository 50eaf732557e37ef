#include <cmath>

#include <gtest/gtest.h>

#include "XAssertionFailedException.h"
#include "XHomomorphicFilter.h"
#include "XLockedRasterBuffer.h"
#include "XPSPixelMapFunctions.h"

namespace
{
const double kPi = 3.14159265358979323846;
const float kLogOffset = 1e-6f;

// The transfer function as defined, in double precision.
double HighEmphasis(double radius, double amount, int fx, int fy)
{
    const double sigma = 512.0 / radius;
    return 1.0 - amount * std::exp(-(double(fx) * fx + double(fy) * fy) / (2.0 * sigma * sigma));
}

// Storage column or row c holds frequency c below 256 and c - 512 above.
int FrequencyOf(int storageIndex)
{
    return storageIndex < 256 ? storageIndex : storageIndex - 512;
}

class XHomomorphicFilterFixture : public testing::Test
{
protected:
    XHomomorphicFilterFixture() : filter(XMathVector<2, int>{{512, 512}}) {}

    float TransferAt(int column, int row)
    {
        XRasterBufferLock<2, float> lock(&filter.GetTransfer());
        return lock.GetData()[row * 512 + column];
    }

    XHomomorphicFilter filter;
};

// A 512 x 512 window over [-90, 422) and the 332 x 332 region at (0, 0) it is centred on.
struct WindowAndRegion
{
    WindowAndRegion() : window(XMathRect{-90, -90, 422, 422}), region(XMathRect{0, 0, 332, 332}) {}

    template <class Brightness>
    void Fill(Brightness brightness)
    {
        for (int y = -90; y < 422; ++y)
            for (int x = -90; x < 422; ++x)
                window.At(x, y) = float(brightness(x, y));
    }

    XLockedRasterBuffer<2, float> window;
    XLockedRasterBuffer<2, float> region;
};
}

TEST_F(XHomomorphicFilterFixture, TransferHoldsTheGaussianHighEmphasisInNaturalFrequencyOrder)
{
    for (float radius : {60.0f, 2.0f, 100.0f})
    {
        SCOPED_TRACE(radius);
        filter.Build(radius, 0.3f);
        XRasterBufferLock<2, float> lock(&filter.GetTransfer());
        ASSERT_EQ(512u * 512u, lock.GetCount());
        for (int row = 0; row < 512; ++row)
            for (int column = 0; column < 512; ++column)
                ASSERT_NEAR(HighEmphasis(radius, 0.3, FrequencyOf(column), FrequencyOf(row)),
                            lock.GetData()[row * 512 + column], 2e-7)
                    << column << ", " << row;
    }
}

TEST_F(XHomomorphicFilterFixture, TransferAtTheDocumentedFrequencies)
{
    filter.Build(60.0f, 0.5f);
    EXPECT_EQ(0.5f, TransferAt(0, 0));
    // sigma = 512 / 60: exp(-64 / 145.635...) = 0.6443...
    EXPECT_NEAR(1.0 - 0.6443 * 0.5, TransferAt(8, 0), 1e-4);
    EXPECT_EQ(TransferAt(8, 0), TransferAt(504, 0));
    EXPECT_EQ(TransferAt(8, 0), TransferAt(0, 8));
    // Frequency (-256, 0): exp(-65536 / 145.6) is 0 in double precision.
    EXPECT_EQ(1.0f, TransferAt(256, 0));

    // With sigma = 256 the highest frequency still feels the filter: 1 - a exp(-1/2).
    filter.Build(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(float(1.0 - 0.5 * std::exp(-0.5)), TransferAt(256, 0));
}

// sigma, its square, twice that, k and each frequency's share of the exponent are
// rounded to floats before the exponential is taken in double precision. The values
// were computed that way with numpy; the formula evaluated wholly in double precision
// misses each of them by at least one float step.
struct StagedTransferCase
{
    float radius;
    float amount;
    int fx;
    int fy;
    float value;
};

TEST_F(XHomomorphicFilterFixture, TransferRoundsItsExponentInSinglePrecision)
{
    const StagedTransferCase cases[] = {
        {7.3f, 1.0f, 1, 0, 0.000101637444f}, // double precision: 0.000101637452
        {7.3f, 1.0f, 8, 0, 0.0064840144f},   // 0.00648401491
        {33.4f, 0.77f, 14, 0, 0.49257487f},  // 0.4925749
        {33.4f, 0.77f, 11, 2, 0.4098243f},   // 0.409824342
        {60.0f, 0.3f, 11, 3, 0.87712795f},   // 0.877128005
        {60.0f, 0.3f, 7, 6, 0.8326422f},     // 0.832642257
    };
    for (const StagedTransferCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.radius << ", " << c.amount << " at " << c.fx << ", " << c.fy);
        filter.Build(c.radius, c.amount);
        EXPECT_EQ(c.value, TransferAt(c.fx, c.fy));
        // (-fx, -fy) holds the same value, in natural frequency order.
        EXPECT_EQ(c.value, TransferAt((512 - c.fx) % 512, (512 - c.fy) % 512));
    }
}

TEST_F(XHomomorphicFilterFixture, RadiusZeroDampsEveryFrequencyAlike)
{
    filter.Build(0.0f, 0.3f);
    XRasterBufferLock<2, float> lock(&filter.GetTransfer());
    for (std::uint32_t i = 0; i < lock.GetCount(); ++i)
        ASSERT_EQ(0.7f, lock.GetData()[i]) << i;
}

TEST_F(XHomomorphicFilterFixture, WindowIsCentredOnTheRegionAndTruncatedTowardZero)
{
    EXPECT_EQ((XMathRect{-90, -90, 422, 422}), filter.WindowFor({0, 0, 332, 332}));
    EXPECT_EQ((XMathRect{-253, -253, 259, 259}), filter.WindowFor({0, 0, 5, 5}));
    EXPECT_EQ((XMathRect{-90, 242, 422, 754}), filter.WindowFor({0, 332, 332, 664}));
    EXPECT_EQ((XMathRect{0, -256, 512, 256}), filter.WindowFor({0, 0, 512, 0}));
    // An inverted region is taken as the empty one at its lower corner.
    EXPECT_EQ((XMathRect{-246, -251, 266, 261}), filter.WindowFor({10, 5, 3, 2}));
    EXPECT_THROW(filter.WindowFor({0, 0, 513, 10}), XAssertionFailedException);
}

// ln of the input is a constant plus one cosine wave of frequency (8, 3); the
// filter scales the constant by H(0, 0) = 1 - a and the wave by H(8, 3).
TEST_F(XHomomorphicFilterFixture, ScalesTheLogarithmsSpectrumByTheTransfer)
{
    const double mean = std::log(0.3);
    const double wave = 0.5;
    const auto logBrightness = [=](int x, int y) {
        return mean + wave * std::cos(2.0 * kPi * (8.0 * x + 3.0 * y) / 512.0);
    };
    WindowAndRegion rasters;
    rasters.Fill([&](int x, int y) { return std::exp(logBrightness(x, y)); });

    filter.Build(60.0f, 0.4f);
    filter.ApplyToWindow(MakeFloatRasterAccessor(rasters.window), MakeFloatRasterAccessor(rasters.region));

    const double waveGain = HighEmphasis(60.0, 0.4, 8, 3);
    for (int y = 0; y < 332; ++y)
        for (int x = 0; x < 332; ++x)
        {
            const double wavePart = logBrightness(x, y) - mean;
            const double expected = std::exp(0.6 * mean + waveGain * wavePart);
            ASSERT_NEAR(expected, rasters.region.At(x, y), 2e-5 * expected) << x << ", " << y;
        }
}

struct ClosedFormCase
{
    float radius;
    float amount;
    double exponent; // the output is (x + 1e-6)^exponent
};

class XHomomorphicFilterClosedForm : public XHomomorphicFilterFixture,
                                     public testing::WithParamInterface<ClosedFormCase>
{
};

TEST_P(XHomomorphicFilterClosedForm, GivesThePowerLaw)
{
    const ClosedFormCase c = GetParam();
    WindowAndRegion rasters;
    // Brightness with edges and black pixels, which amount 0 and radius 0 pass through exactly.
    const auto brightness = [](int x, int y) {
        return ((x + 700) / 7 + (y + 500) / 5) % 4 / 3.0 * (0.5 + 0.5 * std::sin(x * 0.05));
    };
    rasters.Fill(brightness);

    filter.Build(c.radius, c.amount);
    filter.ApplyToWindow(MakeFloatRasterAccessor(rasters.window), MakeFloatRasterAccessor(rasters.region));

    for (int y = 0; y < 332; ++y)
        for (int x = 0; x < 332; ++x)
        {
            const double input = float(brightness(x, y));
            const double expected = std::pow(input + kLogOffset, c.exponent);
            ASSERT_NEAR(expected, rasters.region.At(x, y), 2e-5 * expected) << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, XHomomorphicFilterClosedForm,
                         testing::Values(ClosedFormCase{60.0f, 0.0f, 1.0}, ClosedFormCase{100.0f, 0.0f, 1.0},
                                         ClosedFormCase{0.0f, 0.3f, 0.7}, ClosedFormCase{0.0f, 1.0f, 0.0}));

TEST_F(XHomomorphicFilterFixture, WritesOnlyTheRegionsPartOfTheWindow)
{
    WindowAndRegion rasters;
    rasters.Fill([](int, int) { return 0.25; });
    XLockedRasterBuffer<2, float> wide(XMathRect{-100, 0, 0, 4});
    for (int y = 0; y < 4; ++y)
        for (int x = -100; x < 0; ++x)
            wide.At(x, y) = -1.0f;

    filter.Build(60.0f, 0.3f);
    // The region reaches past the window on the left: only its overlap is written.
    filter.ApplyToWindow(MakeFloatRasterAccessor(rasters.window), MakeFloatRasterAccessor(wide));
    EXPECT_EQ(-1.0f, wide.At(-91, 0));
    EXPECT_NEAR(std::pow(0.25 + kLogOffset, 0.7), wide.At(-90, 3), 1e-5);
    EXPECT_NEAR(std::pow(0.25 + kLogOffset, 0.7), wide.At(-1, 0), 1e-5);
}
