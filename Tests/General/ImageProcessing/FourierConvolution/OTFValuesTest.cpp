#include "BuildOTF.h"
#include "XOTFParameters.h"
#include "XOTFValues.h"
#include "XStoksethOTFParameters.h"

#include "OTFTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// The published approximation with float coefficients agrees with J1 to about 1e-6 (the largest difference
// measured against scipy over [-60, 60] is 1.07e-6).
const double kBesselTolerance = 2e-6;
const double kPi = 3.14159265358979323846;

// The diffraction-limited OTF of a circular aperture at normalised frequency s (cut-off at 2).
double DiffractionLimited(double s)
{
    const double half = s / 2.0;
    return 2.0 / kPi * (std::acos(half) - half * std::sqrt(1.0 - half * half));
}

// A spectrum of the given size, BuildOTF of the parameters written into it.
struct BuiltOTF
{
    BuiltOTF(int width, int height, const XOTFParameters& parameters)
        : data(width * height, -7.0f), view(width, height, data.data())
    {
        BuildOTF(view, parameters);
    }
    float Real(int u, int v) const { return data[view.Slot(u, v).realIndex]; }
    float Imaginary(int u, int v) const
    {
        const XFFT::PackedSlot slot = view.Slot(u, v);
        return slot.imagOffset != 0 ? data[slot.realIndex + slot.imagOffset] : 0.0f;
    }
    std::vector<float> data;
    XFFT::XFrequencyHermitian<2> view;
};

XStoksethOTFRecord StoksethRecord(float width, float pixelSize, float fNumber, float defocusPhase)
{
    return XStoksethOTFRecord{pixelSize,   fNumber,     defocusPhase / 10833078.0f, 10833078.0f, width, width,
                              0.63661975f, defocusPhase};
}

// The normalised frequency s at which StoksethOTFValue evaluates (u, 0).
double NormalisedFrequency(const XStoksethOTFRecord& record, int u)
{
    return float(2.0 * u / (double(record.width) * record.pixelSize) * record.fNumber * 5.8e-7f);
}
} // namespace

TEST(BesselJ1, AgreesWithScipyAcrossBothForms)
{
    for (const XFunctionSample& sample : kBesselJ1Samples)
    {
        EXPECT_NEAR(sample.value, BesselJ1(sample.x), kBesselTolerance) << "x = " << sample.x;
        if (sample.x != 0.0)
        {
            EXPECT_NEAR(sample.value / sample.x, BesselJ1OverX(sample.x), kBesselTolerance / std::fabs(sample.x))
                << "x = " << sample.x;
        }
    }
}

// At 0 the quotient takes its limit instead of 0 / 0 (an amount of 0 would otherwise fill an OTF with NaN).
TEST(BesselJ1, QuotientIsOneHalfAtZero)
{
    EXPECT_NEAR(0.5, BesselJ1OverX(0.0), 1e-9);
    EXPECT_NEAR(0.5, BesselJ1OverX(1e-30), 1e-9);
    EXPECT_EQ(0.0, BesselJ1(0.0));
}

TEST(DiscOTF, AgreesWithScipyOverAWholePlane)
{
    const int half = kDiscTableSize / 2;
    const XOTFParameters parameters(kDiscTableDiameter);
    const BuiltOTF otf(kDiscTableSize, kDiscTableSize, parameters);
    for (int v = -half; v < half; ++v)
        for (int u = -half; u < half; ++u)
        {
            EXPECT_NEAR(kDiscTable[v + half][u + half], otf.Real(u, v), 3e-6) << u << ", " << v;
            EXPECT_EQ(0.0f, otf.Imaginary(u, v)) << u << ", " << v;
        }
    EXPECT_EQ(1.0f, otf.Real(0, 0));
}

// The first zero of 2 J1(a) / a lies at a = 3.8317: with d = 3.8317 / (pi x 0.125) it falls on u = 32 of 256.
TEST(DiscOTF, FirstZeroLiesAtPiDRho3Point8317)
{
    const float diameter = float(3.8317059702075125 / (kPi * 0.125));
    const XDiscOTFRecord record = {diameter, float(3.141592654 * diameter), 256.0f, 256.0f};
    EXPECT_NEAR(0.0, DiscOTFValue(record, 32, 0), 2e-6);
    EXPECT_NEAR(0.0, DiscOTFValue(record, 0, -32), 2e-6);
    EXPECT_GT(DiscOTFValue(record, 31, 0), 0.01f);
    EXPECT_LT(DiscOTFValue(record, 33, 0), -0.01f);
}

// A disc of diameter 0 (an amount of 0) has the OTF 1 everywhere.
TEST(DiscOTF, ZeroDiameterGivesOneEverywhere)
{
    const BuiltOTF otf(8, 4, XOTFParameters(0.0f));
    for (int v = -2; v < 2; ++v)
        for (int u = -4; u < 4; ++u)
        {
            EXPECT_EQ(1.0f, otf.Real(u, v)) << u << ", " << v;
            EXPECT_EQ(0.0f, otf.Imaginary(u, v)) << u << ", " << v;
        }
}

// W = 256, N = 8, p = 2.32 um: u = 64 lies at s = 1 and u = 128 at the cut-off s = 2.
class StoksethSmallDefocus : public testing::TestWithParam<float>
{
};

// As the defocus k tends to 0 the value tends to the diffraction-limited OTF, 0.3910 at s = 1.
TEST_P(StoksethSmallDefocus, TendsToTheDiffractionLimitedOTF)
{
    const float defocusPhase = GetParam();
    const XStoksethOTFRecord record = StoksethRecord(256.0f, 2.32e-6f, 8.0f, defocusPhase);
    EXPECT_EQ(1.0f, StoksethOTFValue(record, 0, 0));
    for (int u : {1, 16, 40, 64, 100, 127})
    {
        const double s = NormalisedFrequency(record, u);
        EXPECT_NEAR(DiffractionLimited(s), StoksethOTFValue(record, u, 0), 1e-6 + 0.1 * defocusPhase) << u;
        EXPECT_EQ(StoksethOTFValue(record, u, 0), StoksethOTFValue(record, 0, -u)) << u;
    }
    EXPECT_NEAR(0.3910, StoksethOTFValue(record, 64, 0), 1e-4 + 0.1 * defocusPhase);
    EXPECT_EQ(0.0f, StoksethOTFValue(record, 128, 0));
    EXPECT_EQ(0.0f, StoksethOTFValue(record, 100, 100));
}

INSTANTIATE_TEST_SUITE_P(Defocus, StoksethSmallDefocus, testing::Values(0.0f, 1e-4f, 1e-3f));

// A visible defocus moves the value away from the diffraction limit by the defocus term 2 J1(a) / a.
TEST(StoksethOTF, DefocusTermMultipliesTheDiffractionLimit)
{
    const XStoksethOTFRecord record = StoksethRecord(256.0f, 2.32e-6f, 8.0f, 2.0f);
    const double s = NormalisedFrequency(record, 64);
    const double a = 2.0 * s * (2.0 - s);
    EXPECT_NEAR(DiffractionLimited(s) * 2.0 * BesselJ1OverX(a), StoksethOTFValue(record, 64, 0), 2e-6);
}

// From a defocus path of 5 m the polynomial form applies: 0 outside [-2, 2], 1 at s = 0 and at s = 2, zeros where
// the defocus term has them.
TEST(StoksethOTF, LargeDefocusTakesThePolynomialForm)
{
    XStoksethOTFRecord record = StoksethRecord(256.0f, 2.32e-6f, 8.0f, 3.8317059702075125f);
    record.defocusPath = 5.0f;
    EXPECT_EQ(1.0f, StoksethOTFValue(record, 0, 0));
    EXPECT_EQ(1.0f, StoksethOTFValue(record, 128, 0)); // s = 2 exactly
    EXPECT_EQ(0.0f, StoksethOTFValue(record, 129, 0));
    // At s = 1 the argument of the defocus term is k x 1 x 1, the first zero of J1.
    EXPECT_NEAR(0.0, StoksethOTFValue(record, 64, 0), 2e-6);
}

// BuildOTF hands the Stokseth model's optics to the sweep: with r = 0 (no defocus) the spectrum is the diffraction
// limit of its f-number and pixel size, zero beyond the cut-off.
TEST(BuildOTF, StoksethModelSamplesItsOptics)
{
    const XStoksethOTFParameters parameters(0.0f, 8.0f, 2.32e-6f / 8.0f); // s = 1 at u = 8 of 256
    const BuiltOTF otf(256, 256, parameters);
    EXPECT_EQ(1.0f, otf.Real(0, 0));
    EXPECT_NEAR(0.3910, otf.Real(8, 0), 1e-4);
    EXPECT_NEAR(0.3910, otf.Real(0, 8), 1e-4);
    EXPECT_EQ(0.0f, otf.Real(16, 0));
    EXPECT_EQ(0.0f, otf.Real(-128, -128));
    EXPECT_EQ(0.0f, otf.Imaginary(8, 0));
}
