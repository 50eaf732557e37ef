// The noise sources of the blur-synthesis filter: the minimal-standard engine through boost's uniform
// floats, and the Box-Muller Gaussian values in pairs.
#include <cmath>
#include <cstddef>
#include <vector>

#include <boost/random/linear_congruential.hpp>
#include <boost/random/uniform_01.hpp>

#include <gtest/gtest.h>

#include "XNormalDistribution.h"

namespace
{
// Hands out a fixed list of uniform values and counts how many were taken.
struct ListedUniform
{
    std::vector<float> values;
    std::size_t taken = 0;

    float operator()() { return values.at(taken++); }
};

// 1 - u2 = e^-2 gives rho = 2; u1 = 1/4 puts the pair at angle pi/2: (0, 2).
const float kRhoTwo = float(1.0 - std::exp(-2.0));
}

TEST(NormalDistribution, GivesEachPairCosineFirstAndKeepsTheSineForTheNextCall)
{
    ListedUniform uniform{{0.25f, kRhoTwo, 0.5f, kRhoTwo}};
    XNormalDistribution gaussian(1.0f, 3.0f);
    EXPECT_NEAR(1.0f, gaussian(uniform), 1e-6f); // 2 cos(pi / 2) x 3 + 1
    EXPECT_EQ(2u, uniform.taken);
    EXPECT_NEAR(7.0f, gaussian(uniform), 1e-6f); // 2 sin(pi / 2) x 3 + 1
    EXPECT_EQ(2u, uniform.taken);
    EXPECT_NEAR(-5.0f, gaussian(uniform), 1e-6f); // 2 cos(pi) x 3 + 1
    EXPECT_EQ(4u, uniform.taken);
}

TEST(NormalDistribution, ResetDropsTheKeptValue)
{
    ListedUniform uniform{{0.25f, kRhoTwo, 0.5f, kRhoTwo}};
    XNormalDistribution gaussian(0.0f, 1.0f);
    gaussian(uniform);
    gaussian.Reset(0.0f, 2.0f);
    EXPECT_NEAR(-4.0f, gaussian(uniform), 1e-6f); // a new pair: 2 cos(pi) x 2
    EXPECT_EQ(4u, uniform.taken);
}

TEST(NormalDistribution, UniformZeroGivesAFiniteValue)
{
    ListedUniform uniform{{0.0f, 0.0f}};
    XNormalDistribution gaussian(0.0f, 1.0f);
    EXPECT_EQ(0.0f, gaussian(uniform)); // rho = sqrt(-2 ln 1) = 0
    EXPECT_EQ(0.0f, gaussian(uniform));
}

// The values of seed 42 computed independently (Python, double precision rounded to float):
// x <- 48271 x mod (2^31 - 1), u = float(x - 1) x 2^-31, then the pairs above with mean 0.1, sigma 0.5.
TEST(NormalDistribution, MinimalStandardEngineThroughUniformFloats)
{
    boost::minstd_rand engine(42);
    boost::uniform_01<boost::minstd_rand, float> uniform(engine);
    EXPECT_FLOAT_EQ(0.00094407285f, uniform());
    EXPECT_FLOAT_EQ(0.57136285f, uniform());

    boost::uniform_01<boost::minstd_rand, float> fresh(engine); // the copy of the engine starts again
    XNormalDistribution gaussian(0.1f, 0.5f);
    const float expected[] = {0.750812888f,  0.103860527f,  0.0766979083f, 0.644302428f,
                              -0.639810801f, -0.976037264f, -0.447027504f, -0.475127846f};
    for (float value : expected)
        EXPECT_NEAR(value, gaussian(fresh), 2e-6f);
}

TEST(NormalDistribution, MeanAndStandardDeviationOfManyValues)
{
    boost::minstd_rand engine(20261212);
    boost::uniform_01<boost::minstd_rand, float> uniform(engine);
    XNormalDistribution gaussian(0.0f, 0.0204f);
    const int count = 200000;
    double sum = 0.0, squares = 0.0;
    for (int i = 0; i < count; ++i)
    {
        const double value = gaussian(uniform);
        sum += value;
        squares += value * value;
    }
    const double mean = sum / count;
    EXPECT_NEAR(0.0, mean, 4.0 * 0.0204 / std::sqrt(double(count)));
    EXPECT_NEAR(0.0204, std::sqrt(squares / count - mean * mean), 0.0204 * 0.01);
}
