/*
 * Checks the per-band helpers of the wavelet noise filter: the noise factor of each detail band at
 * each level, the shrinking of grey coefficients inside a box, and the shrinking of colour
 * triples. A colour triple is split into luminance and chrominance energy, each part is shrunk
 * against its own threshold, and the triple is converted back. Grey thresholds are a strength
 * times the band factor. Colour thresholds are the squares of these, because they are compared
 * with energies.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PyramidTestSupport.h"
#include "XColourSpaceConversions.h"
#include "XDetailShrinkage.h"

namespace
{
struct FactorRow
{
    int level;
    double sideBands; // bands 1 and 2
    double diagonalBand;
};

TEST(SubBandNoiseFactor, MatchesTheTableForEveryLevel)
{
    // Each level down divides the factors by about 2.2, for example 1.104698 / 0.500855 ≈ 2.206.
    // Bands 1 and 2 share a factor, and band 3 always has the larger one.
    const FactorRow rows[] = {
        {0, 1.104698, 2.691650},  {-1, 0.500855, 1.220358}, {-2, 0.227081, 0.553294},
        {-3, 0.102955, 0.250856}, {-4, 0.046679, 0.113735},
    };
    for (const FactorRow& row : rows)
    {
        EXPECT_NEAR(row.sideBands, SubBandNoiseFactor(row.level, 1), 5e-7) << row.level;
        EXPECT_NEAR(row.sideBands, SubBandNoiseFactor(row.level, 2), 5e-7) << row.level;
        EXPECT_NEAR(row.diagonalBand, SubBandNoiseFactor(row.level, 3), 5e-7) << row.level;
    }
    // Exact products of the two gains.
    EXPECT_EQ(1.640625 * 0.67333984375, SubBandNoiseFactor(0, 1));
    EXPECT_EQ(1.640625 * 1.640625, SubBandNoiseFactor(0, 3));
}

float Shrunk(float coefficient, float threshold)
{
    float sample = coefficient;
    // A single sample, so the call shrinks exactly the one coefficient passed in.
    ShrinkBand({&sample, {1, 1}, {0, 0}, {1, 1}}, threshold);
    return sample;
}

TEST(ShrinkBand, ShrinksTowardsZeroAndClearsAtOrBelowTheThreshold)
{
    // The strength 0.1 times the level-0 side-band factor 1.104698 gives 0.11046982; the second
    // strength, 0.7, plays no part here.
    const float threshold = GreyBandThreshold({0.1f, 0.7f}, 0, 1);
    EXPECT_FLOAT_EQ(0.11046982f, threshold);
    // Above the threshold the result is sign(x)·sqrt(x² − t²): for 0.2 this is sqrt(0.04 −
    // 0.012203) ≈ 0.166723.
    EXPECT_NEAR(0.166723f, Shrunk(0.2f, threshold), 1e-6f);
    EXPECT_NEAR(-0.166723f, Shrunk(-0.2f, threshold), 1e-6f);
    EXPECT_EQ(0.0f, Shrunk(0.1f, threshold));
    EXPECT_EQ(0.0f, Shrunk(threshold, threshold));
    EXPECT_EQ(0.0f, Shrunk(-threshold, threshold));
    EXPECT_EQ(0.3f, Shrunk(0.3f, 0.0f));
    // A zero threshold must return the value exactly, including -1e-30, whose square is below the
    // range of a float.
    EXPECT_EQ(-1e-30f, Shrunk(-1e-30f, 0.0f));
}

TEST(ShrinkBand, TouchesOnlyTheBox)
{
    float samples[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    // The shrunk elements are 0 and 2. Their value of 0.5 is below the threshold of 1, so those
    // two clear and the others stay at 0.5.
    ShrinkBand({samples, {2, 4}, {0, 0}, {2, 1}}, 1.0f); // elements 0 and 2
    EXPECT_EQ(0.0f, samples[0]);
    EXPECT_EQ(0.5f, samples[1]);
    EXPECT_EQ(0.0f, samples[2]);
    EXPECT_EQ(0.5f, samples[3]);
}

TEST(LCWeights, IsTheNormalisedEnergyWeighting)
{
    const Colour& weights = LCWeights();
    // The three weights form a unit vector: 0.621771² + 0.767619² + 0.155443² ≈ 1.
    EXPECT_NEAR(0.621771f, weights[0], 1e-6f);
    EXPECT_NEAR(0.767619f, weights[1], 1e-6f);
    EXPECT_NEAR(0.155443f, weights[2], 1e-6f);
    // Each call returns the same object, so a reference to it can be kept.
    EXPECT_EQ(&weights, &LCWeights());
}

TEST(ColourBandThresholds, AreTheSquaredGreyThresholds)
{
    const XColourThresholds t = ColourBandThresholds({0.1f, 0.5f}, -1, 3);
    // Band 3 at level -1 has the factor 1.220358. Each strength times that factor, squared, gives
    // the luminance and chrominance thresholds.
    EXPECT_FLOAT_EQ(float(std::pow(1.220358 * 0.1, 2)), t.luminance);
    EXPECT_FLOAT_EQ(float(std::pow(1.220358 * 0.5, 2)), t.chrominance);
}

Colour ShrunkColour(const XColourThresholds& thresholds, Colour triple)
{
    ShrinkColourCoefficient(thresholds, triple);
    return triple;
}

// With no shrinkage a triple goes through the luminance/chrominance matrices and
// back, whose product is close to but not the identity.
TEST(ShrinkColourCoefficient, WithoutStrengthKeepsTheTripleWithinTheMatrixError)
{
    const Colour zero = {{0.0f, 0.0f, 0.0f}};
    EXPECT_EQ(zero, ShrunkColour({0.0f, 0.0f}, zero));
    const Colour diagonal[3] = {{{0.2f, 0.0f, 0.0f}}, {{0.0f, 0.2f, 0.0f}}, {{0.0f, 0.0f, 0.2f}}};
    // A triple along one channel comes back scaled on that channel by slightly less than 1.
    // Leakage into the other channels stays within 0.001 of the triple's size.
    const float expectedDiagonal[3] = {0.999792f, 0.999912f, 0.999535f};
    for (int i = 0; i < 3; ++i)
    {
        const Colour result = ShrunkColour({0.0f, 0.0f}, diagonal[i]);
        EXPECT_NEAR(0.2f * expectedDiagonal[i], result[i], 2e-7f) << i;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(diagonal[i][k], result[k], 0.001f * 0.2f) << i << " " << k;
    }
}

TEST(ShrinkColourCoefficient, LargeColourNoiseLeavesOnlyTheLuminance)
{
    const Colour triple = {{0.05f, -0.02f, 0.03f}};
    // A chrominance threshold of 1 exceeds the chrominance energy of this small triple, so all
    // colour is removed and each channel becomes the luma-weighted sum of the input.
    const Colour result = ShrunkColour({0.0f, 1.0f}, triple);
    const float luma =
        float(double(kRedLumaWeight) * 0.05f + double(kGreenLumaWeight) * -0.02f + double(kBlueLumaWeight) * 0.03f);
    EXPECT_FLOAT_EQ(luma, result[0]);
    EXPECT_FLOAT_EQ(luma, result[1]);
    EXPECT_FLOAT_EQ(luma, result[2]);
}

TEST(ShrinkColourCoefficient, EnergyBelowBothThresholdsClearsTheTriple)
{
    // This triple's weighted energy is below 0.01, so both parts clear and the result is exactly
    // zero.
    const Colour result = ShrunkColour({0.01f, 0.01f}, {{0.05f, -0.02f, 0.03f}});
    EXPECT_EQ((Colour{{0.0f, 0.0f, 0.0f}}), result);
}

// Above the thresholds each part keeps sqrt(1 - t/E) of its amplitude: with
// equal thresholds the whole triple scales by that gain (up to the matrices).
TEST(ShrinkColourCoefficient, GainsScaleBothPartsAboveTheThreshold)
{
    const Colour triple = {{0.3f, 0.1f, -0.2f}};
    const Colour& w = LCWeights();
    const double energy = double(w[0] * (0.3f * 0.3f)) + double(w[1] * (0.1f * 0.1f)) + double(w[2] * (0.2f * 0.2f));
    // Both thresholds are a quarter of the weighted energy, so each part keeps sqrt(1 − 1/4) =
    // sqrt(0.75) ≈ 0.866 of its amplitude.
    const float t = float(energy / 4.0);
    // The result is compared with this unshrunk pass rather than with the input, so the error of
    // the matrices cancels out.
    const Colour unshrunk = ShrunkColour({0.0f, 0.0f}, triple);
    const Colour result = ShrunkColour({t, t}, triple);
    const float gain = float(std::sqrt(0.75));
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(unshrunk[k] * gain, result[k], 1e-6f) << k;
}
} // namespace
