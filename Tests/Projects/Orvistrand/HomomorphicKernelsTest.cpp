/*
 * Checks that the homomorphic log, exp and multiply kernels give the primitives kind's results
 * under every loop kind. It also checks that a loop kind matches the definition computed in double
 * precision, and that strided calls touch only every step-th element. Log and exp work in place on
 * a float array, and multiply scales a destination array by a factor array. Each call takes a
 * start pointer, a step, a count and a kind.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "HomomorphicKernels.h"

namespace
{
// Brightness-like samples in [0, 1], zero included, reproducible without a seed.
std::vector<float> Samples(int n)
{
    std::vector<float> samples(n);
    // A fixed linear congruential generator: the top 24 bits of the 32-bit state divided by 2^24
    // give a value in [0, 1). Every 17th element, starting with the first, is set to exactly zero.
    std::uint32_t state = 12345u;
    for (int i = 0; i < n; ++i)
    {
        state = state * 1664525u + 1013904223u;
        samples[i] = i % 17 == 0 ? 0.0f : float(state >> 8) / float(1 << 24);
    }
    return samples;
}

// Every kind that runs the loops, and the kind that runs the primitives.
const int kLoopKinds[] = {4, 3, -1};
const int kPrimitivesKind = 2;

// Each element may differ by relative * |expected| plus 1e-7, so with relative 0 two results may
// still differ by at most 1e-7.
void ExpectClose(const std::vector<float>& expected, const std::vector<float>& actual, float relative)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_NEAR(expected[i], actual[i], relative * std::fabs(expected[i]) + 1e-7f) << "element " << i;
}
}

TEST(HomomorphicKernels, LoopsAndPrimitivesAgree)
{
    const int n = 1027;
    const std::vector<float> input = Samples(n);
    const std::vector<float> factors = Samples(n + 5);

    // The primitives kind's results are computed once and serve as the reference that every loop
    // kind is compared with.
    std::vector<float> logPrimitives = input, expPrimitives = input, productPrimitives = input;
    HomomorphicLog(logPrimitives.data(), 1, n, kPrimitivesKind);
    HomomorphicExp(expPrimitives.data(), 1, n, kPrimitivesKind);
    HomomorphicMultiply(factors.data(), 1, productPrimitives.data(), 1, n, kPrimitivesKind);

    for (int kind : kLoopKinds)
    {
        SCOPED_TRACE(kind);
        std::vector<float> logLoop = input, expLoop = input, productLoop = input;
        HomomorphicLog(logLoop.data(), 1, n, kind);
        HomomorphicExp(expLoop.data(), 1, n, kind);
        HomomorphicMultiply(factors.data(), 1, productLoop.data(), 1, n, kind);
        ExpectClose(logLoop, logPrimitives, 1e-6f);
        ExpectClose(expLoop, expPrimitives, 1e-6f);
        ExpectClose(productLoop, productPrimitives, 0.0f);
    }
}

TEST(HomomorphicKernels, LoopsFollowTheDefinitionInDoublePrecision)
{
    std::vector<float> values = {0.0f, 1.0f, 0.5f, 1e-6f, 0.25f};
    HomomorphicLog(values.data(), 1, int(values.size()), 4);
    // Kind 4 must give exactly the float rounding of ln(x + 1e-6) taken in double: 0 gives
    // ln(1e-6), and 1e-6 gives ln(2e-6).
    EXPECT_EQ(float(std::log(double(1e-6f))), values[0]);
    EXPECT_EQ(float(std::log(1.0 + double(1e-6f))), values[1]);
    EXPECT_EQ(float(std::log(2.0 * double(1e-6f))), values[3]);

    HomomorphicExp(values.data(), 1, int(values.size()), 4);
    // Exp does not remove the offset: the 0 that went in comes back as 1e-6, and 0.25 comes back
    // as 0.25 + 1e-6.
    EXPECT_NEAR(1e-6f, values[0], 1e-12f);
    EXPECT_NEAR(0.25f + 1e-6f, values[4], 1e-7f);
}

// With a step other than 1 only every step-th element is touched, also on
// processors that run the primitives for contiguous data.
TEST(HomomorphicKernels, StridedDataTouchesOnlyItsElements)
{
    for (int kind : {kPrimitivesKind, 4})
    {
        SCOPED_TRACE(kind);
        std::vector<float> logValues = {0.5f, 7.0f, 0.25f, 7.0f, 1.0f, 7.0f};
        // Step 2 with count 3 changes indices 0, 2 and 4 only, so the 7s at odd indices must
        // survive.
        HomomorphicLog(logValues.data(), 2, 3, kind);
        EXPECT_EQ(float(std::log(0.5 + double(1e-6f))), logValues[0]);
        EXPECT_EQ(float(std::log(0.25 + double(1e-6f))), logValues[2]);
        EXPECT_EQ(7.0f, logValues[1]);
        EXPECT_EQ(7.0f, logValues[5]);

        std::vector<float> expValues = {0.0f, 7.0f, 1.0f, 7.0f};
        HomomorphicExp(expValues.data(), 2, 2, kind);
        EXPECT_EQ(1.0f, expValues[0]);
        EXPECT_EQ(float(std::exp(1.0)), expValues[2]);
        EXPECT_EQ(7.0f, expValues[3]);

        const std::vector<float> factors = {2.0f, -1.0f, 3.0f, -1.0f, 4.0f, -1.0f};
        std::vector<float> products = {1.0f, 1.0f, 1.0f, 5.0f, 5.0f, 5.0f, 9.0f, 9.0f, 9.0f};
        // With factors at step 2 and products at step 3, products[0], [3] and [6] become 1*2, 5*3
        // and 9*4, and the rest keep their values.
        HomomorphicMultiply(factors.data(), 2, products.data(), 3, 3, kind);
        EXPECT_EQ((std::vector<float>{2.0f, 1.0f, 1.0f, 15.0f, 5.0f, 5.0f, 36.0f, 9.0f, 9.0f}), products);
    }
}
