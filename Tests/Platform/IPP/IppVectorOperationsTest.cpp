#include "PellucinIpp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
typedef std::vector<float> Floats;

// Every test runs on the code path that the first initialisation chooses: the SSE2 loops when ctest sets
// PELLUCIN_SIMD=sse2, else the widest loops the processor runs.
class ChosenCodePath : public testing::Environment
{
public:
    void SetUp() override { ippStaticInit(); }
};
testing::Environment* const chosenCodePath = testing::AddGlobalTestEnvironment(new ChosenCodePath);

// One operation on the operands a (read) and b (read, or written in place), writing its result into out.
struct VectorCase
{
    const char* name;
    std::function<IppStatus(const float* a, float* b, float* out, int len)> run;
    Floats a, b, expected;
};

class VectorOperation : public testing::TestWithParam<VectorCase>
{
};
} // namespace

TEST_P(VectorOperation, WritesTheExpectedValues)
{
    const VectorCase c = GetParam();
    Floats b = c.b;
    Floats out(c.expected.size(), -99.0f);
    ASSERT_EQ(ippStsNoErr, c.run(c.a.data(), b.data(), out.data(), static_cast<int>(c.expected.size())));
    for (size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_FLOAT_EQ(c.expected[i], out[i]) << "element " << i;
}

// In-place operations write b; their runner copies b to out so every case is checked the same way.
#define IN_PLACE(call)                                                                                                 \
    [](const float* a, float* b, float* out, int len) {                                                                \
        (void)a;                                                                                                       \
        const IppStatus status = (call);                                                                               \
        std::copy(b, b + len, out);                                                                                    \
        return status;                                                                                                 \
    }
#define INTO_OUT(call)                                                                                                 \
    [](const float* a, float* b, float* out, int len) {                                                                \
        (void)a;                                                                                                       \
        (void)b;                                                                                                       \
        return (call);                                                                                                 \
    }

INSTANTIATE_TEST_SUITE_P(
    Operations, VectorOperation,
    testing::Values(
        VectorCase{"Copy", INTO_OUT(ippsCopy_32f(a, out, len)), {1, -2, 3}, {}, {1, -2, 3}},
        VectorCase{"AddInPlace", IN_PLACE(ippsAdd_32f_I(a, b, len)), {1, 2, 3}, {10, 20, 30}, {11, 22, 33}},
        VectorCase{"AddConstantInPlace", IN_PLACE(ippsAddC_32f_I(0.5f, b, len)), {}, {1, 2}, {1.5f, 2.5f}},
        VectorCase{"SubtractConstantInPlace", IN_PLACE(ippsSubC_32f_I(1.0f, b, len)), {}, {1, 2}, {0, 1}},
        VectorCase{"Multiply", INTO_OUT(ippsMul_32f(a, b, out, len)), {2, 3}, {4, -5}, {8, -15}},
        VectorCase{"MultiplyInPlace", IN_PLACE(ippsMul_32f_I(a, b, len)), {2, 3}, {4, -5}, {8, -15}},
        VectorCase{"MultiplyByConstant", INTO_OUT(ippsMulC_32f(a, 2.5f, out, len)), {2, -4}, {}, {5, -10}},
        VectorCase{"MultiplyByConstantInPlace", IN_PLACE(ippsMulC_32f_I(-2.0f, b, len)), {}, {2, -4}, {-4, 8}},
        VectorCase{"Square", INTO_OUT(ippsSqr_32f(a, out, len)), {3, -0.5f}, {}, {9, 0.25f}},
        VectorCase{"SquareInPlace", IN_PLACE(ippsSqr_32f_I(b, len)), {}, {3, -0.5f}, {9, 0.25f}},
        // The second argument is divided by the first.
        VectorCase{"DivideSecondByFirst", INTO_OUT(ippsDiv_32f(a, b, out, len)), {2, 4}, {6, 8}, {3, 2}},
        VectorCase{"DivideIntoTheDividend", IN_PLACE(ippsDiv_32f(a, b, b, len)), {2, 4}, {6, 8}, {3, 2}},
        VectorCase{"Exp", INTO_OUT(ippsExp_32f(a, out, len)), {0, 1, -2}, {}, {1, float(M_E), float(std::exp(-2.0))}},
        VectorCase{"ExpInPlace", IN_PLACE(ippsExp_32f_I(b, len)), {}, {0, 1}, {1, float(M_E)}},
        VectorCase{
            "LnInPlace", IN_PLACE(ippsLn_32f_I(b, len)), {}, {1, float(M_E), 0.5f}, {0, 1, float(std::log(0.5))}}),
    [](const testing::TestParamInfo<VectorCase>& info) { return info.param.name; });

TEST(Divide, ZeroDivisorWritesEveryElementThenReportsDivideByZero)
{
    const Floats divisor{2, 0, 4, 0};
    const Floats dividend{6, 1, 8, -1};
    Floats quotient(4, -99.0f);
    EXPECT_EQ(ippStsDivByZero, ippsDiv_32f(divisor.data(), dividend.data(), quotient.data(), 4));
    EXPECT_EQ(3.0f, quotient[0]);
    EXPECT_EQ(std::numeric_limits<float>::infinity(), quotient[1]);
    EXPECT_EQ(2.0f, quotient[2]);
    EXPECT_EQ(-std::numeric_limits<float>::infinity(), quotient[3]);
}

TEST(VectorArguments, NullArraysAndEmptyLengthsAreErrors)
{
    float a[2] = {1, 2}, b[2] = {3, 4};
    EXPECT_EQ(ippStsNullPtrErr, ippsMul_32f(a, b, 0, 2));
    EXPECT_EQ(ippStsNullPtrErr, ippsDiv_32f(0, b, a, 2));
    EXPECT_EQ(ippStsNullPtrErr, ippsAdd_32f_I(a, 0, 2));
    EXPECT_EQ(ippStsNullPtrErr, ippsExp_32f_I(0, 2));
    EXPECT_EQ(ippStsSizeErr, ippsMul_32f(a, b, b, 0));
    EXPECT_EQ(ippStsSizeErr, ippsLn_32f_I(a, -1));
    EXPECT_EQ(1.0f, a[0]);
    EXPECT_EQ(3.0f, b[0]);
}

TEST(Dispatch, StaticInitCountsItsCalls)
{
    const int before = ippStaticInitCallCount();
    EXPECT_EQ(ippStsNoErr, ippStaticInit());
    EXPECT_EQ(before + 1, ippStaticInitCallCount());
}

namespace
{
bool Sse2Forced()
{
    const char* setting = std::getenv("PELLUCIN_SIMD");
    return setting != 0 && std::string(setting) == "sse2";
}

// The two settings of the switch, kept for as long as the environment may point at them.
char sse2Setting[] = "PELLUCIN_SIMD=sse2";
char noSetting[] = "PELLUCIN_SIMD=";
} // namespace

// ctest runs this program twice: as it is, and with PELLUCIN_SIMD=sse2, which must keep the SSE2 loops. Without
// the variable the widest loops the processor runs are chosen (the expectation asks the compiler's own processor
// query).
TEST(Dispatch, ChoosesTheWidestLoopsUnlessSse2IsForced)
{
    const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    RecordProperty("codePath", ippCodePathName());
    EXPECT_STREQ(avx2 && !Sse2Forced() ? "AVX2" : "SSE2", ippCodePathName());
}

// The choice stands for the process: a later initialisation under the opposite setting keeps it.
TEST(Dispatch, KeepsTheFirstChoiceForTheProcess)
{
    const std::string chosen = ippCodePathName();
    const bool sse2Forced = Sse2Forced();
    putenv(sse2Forced ? noSetting : sse2Setting);
    ippStaticInit();
    putenv(sse2Forced ? sse2Setting : noSetting);
    EXPECT_EQ(chosen, ippCodePathName());
}

namespace
{
// Operands long enough for the widest loops, their remainders included, and one float past an aligned start.
struct LongOperands
{
    LongOperands() : storage(3 * (kLength + 1))
    {
        for (int i = 0; i < kLength; ++i)
        {
            a()[i] = 0.75f + static_cast<float>((i * 37) % 101) / 16.0f;
            b()[i] = -3.0f + static_cast<float>((i * 53) % 97) / 8.0f;
        }
    }
    float* a() { return &storage[1]; }
    float* b() { return &storage[kLength + 2]; }
    float* out() { return &storage[2 * kLength + 3]; }

    static const int kLength = 1003;
    std::vector<float> storage;
};

struct LongCase
{
    const char* name;
    std::function<IppStatus(float* a, float* b, float* out, int len)> run;
    std::function<float(float a, float b)> element; // the exact single-precision result of one element
};

class LongVectorOperation : public testing::TestWithParam<LongCase>
{
};
} // namespace

// Every element of a long vector, out of place and in place, equals the same operation on single floats: the vector
// loops round exactly as scalar IEEE arithmetic does.
TEST_P(LongVectorOperation, EqualsTheScalarOperationOnEveryElement)
{
    LongOperands operands;
    const LongCase c = GetParam();
    const Floats a(operands.a(), operands.a() + LongOperands::kLength);
    const Floats b(operands.b(), operands.b() + LongOperands::kLength);
    ASSERT_EQ(ippStsNoErr, c.run(operands.a(), operands.b(), operands.out(), LongOperands::kLength));
    int mismatches = 0;
    for (int i = 0; i < LongOperands::kLength; ++i)
        if (operands.out()[i] != c.element(a[i], b[i]) && ++mismatches <= 5)
            ADD_FAILURE() << "element " << i << ": " << operands.out()[i] << " instead of " << c.element(a[i], b[i]);
    EXPECT_EQ(0, mismatches);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, LongVectorOperation,
    testing::Values(
        LongCase{"AddInPlace", IN_PLACE(ippsAdd_32f_I(a, b, len)), [](float a, float b) { return b + a; }},
        LongCase{"AddConstantInPlace", IN_PLACE(ippsAddC_32f_I(0.3f, b, len)), [](float, float b) { return b + 0.3f; }},
        LongCase{"SubtractConstantInPlace", IN_PLACE(ippsSubC_32f_I(0.3f, b, len)),
                 [](float, float b) { return b - 0.3f; }},
        LongCase{"Multiply", INTO_OUT(ippsMul_32f(a, b, out, len)), [](float a, float b) { return a * b; }},
        LongCase{"MultiplyInPlace", IN_PLACE(ippsMul_32f_I(a, b, len)), [](float a, float b) { return b * a; }},
        LongCase{"MultiplyByConstant", INTO_OUT(ippsMulC_32f(a, 0.7f, out, len)),
                 [](float a, float) { return a * 0.7f; }},
        LongCase{"MultiplyByConstantInPlace", IN_PLACE(ippsMulC_32f_I(0.7f, b, len)),
                 [](float, float b) { return b * 0.7f; }},
        LongCase{"Square", INTO_OUT(ippsSqr_32f(b, out, len)), [](float, float b) { return b * b; }},
        LongCase{"SquareInPlace", IN_PLACE(ippsSqr_32f_I(b, len)), [](float, float b) { return b * b; }},
        LongCase{"Divide", INTO_OUT(ippsDiv_32f(a, b, out, len)), [](float a, float b) { return b / a; }},
        LongCase{"DivideInPlace", IN_PLACE(ippsDiv_32f(a, b, b, len)), [](float a, float b) { return b / a; }}),
    [](const testing::TestParamInfo<LongCase>& info) { return info.param.name; });

namespace
{
// Distance in units in the last place between two finite floats of the same sign.
int UlpDistance(float a, float b)
{
    int32_t ia, ib;
    std::memcpy(&ia, &a, sizeof ia);
    std::memcpy(&ib, &b, sizeof ib);
    return std::abs(ia - ib);
}

float FloatWithBits(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Every stride-th float bit pattern from low to high: an even sample of every binade in between.
std::vector<float> FloatsBetween(uint32_t lowBits, uint32_t highBits, uint32_t stride)
{
    std::vector<float> values;
    for (uint64_t bits = lowBits; bits <= highBits; bits += stride)
        values.push_back(FloatWithBits(static_cast<uint32_t>(bits)));
    return values;
}

void ExpectWithinOneUlp(const std::vector<float>& inputs, const std::vector<float>& outputs, double (*exact)(double))
{
    int worst = 0, failures = 0;
    for (size_t i = 0; i < inputs.size(); ++i)
    {
        const float expected = static_cast<float>(exact(inputs[i]));
        const int distance = UlpDistance(expected, outputs[i]);
        worst = std::max(worst, distance);
        // The first few failures say where; the count says how many.
        if (distance > 1 && ++failures <= 5)
            ADD_FAILURE() << "at " << inputs[i] << ": " << outputs[i] << " instead of " << expected;
    }
    EXPECT_EQ(0, failures);
    EXPECT_LE(worst, 1);
}
} // namespace

// The exponential and logarithm run their own polynomials; they must agree with the library's double-precision
// functions rounded to float, within one unit in the last place, over the whole float range they meet.
TEST(ExpAndLn, AgreeWithTheDoublePrecisionFunctionsWithinOneUlp)
{
    // Exponents from -103 (results in the subnormal range) up to 88.7 (the largest finite result), both signs.
    std::vector<float> exponents = FloatsBetween(0x00000000u, 0x42B17217u, 997);
    const std::vector<float> negatives = FloatsBetween(0x80000000u, 0xC2CE0000u, 997);
    exponents.insert(exponents.end(), negatives.begin(), negatives.end());
    std::vector<float> exps(exponents.size());
    ASSERT_EQ(ippStsNoErr, ippsExp_32f(exponents.data(), exps.data(), static_cast<int>(exps.size())));
    ExpectWithinOneUlp(exponents, exps, [](double x) { return std::exp(x); });

    // Every positive finite float, subnormals included.
    const std::vector<float> positives = FloatsBetween(0x00000001u, 0x7F7FFFFFu, 1999);
    std::vector<float> logs = positives;
    ASSERT_EQ(ippStsNoErr, ippsLn_32f_I(logs.data(), static_cast<int>(logs.size())));
    ExpectWithinOneUlp(positives, logs, [](double x) { return std::log(x); });
}

namespace
{
// An input of the exponential or the logarithm and its result: exactly that result (any NaN for a NaN), or, where
// ulps is 1, a finite result of the same sign within one unit in the last place of it.
struct SpecialValue
{
    float x;
    float result;
    int ulps;
};

bool Agrees(float actual, const SpecialValue& value)
{
    if (std::isnan(value.result))
        return std::isnan(actual);
    if (actual == value.result)
        return true;
    return value.ulps > 0 && std::isfinite(actual) && std::signbit(actual) == std::signbit(value.result) &&
           UlpDistance(actual, value.result) <= value.ulps;
}

// 37 floats: four vectors of the AVX2 loops (eight floats) and five more, nine vectors of the SSE2 loops (four
// floats) and one more, so that a value passes through the vector loop's body and through the elements it
// finishes after the last full vector.
const int kSpecialVectorLength = 37;

// Runs an in-place operation over vectors in which the values follow one another in turn, once from each start in
// the turn, so that every value meets every position: each lane of the vector body and each element after it,
// beside other special values.
void ExpectEveryValueInEveryPosition(IppStatus (*operation)(Ipp32f*, int), const std::vector<SpecialValue>& values)
{
    const size_t count = values.size();
    int failures = 0;
    for (size_t start = 0; start < count; ++start)
    {
        Floats vector(kSpecialVectorLength);
        for (size_t i = 0; i < vector.size(); ++i)
            vector[i] = values[(start + i) % count].x;
        ASSERT_EQ(ippStsNoErr, operation(vector.data(), kSpecialVectorLength));
        for (size_t i = 0; i < vector.size(); ++i)
        {
            const SpecialValue& value = values[(start + i) % count];
            // The first few failures say where; the count says how many.
            if (!Agrees(vector[i], value) && ++failures <= 5)
                ADD_FAILURE() << "at " << value.x << " in element " << i << ": " << vector[i] << " instead of "
                              << value.result;
        }
    }
    EXPECT_EQ(0, failures);
}

float RoundedExp(float x)
{
    return static_cast<float>(std::exp(static_cast<double>(x)));
}

float RoundedLn(float x)
{
    return static_cast<float>(std::log(static_cast<double>(x)));
}
} // namespace

TEST(ExpAndLn, SpecialValuesInEveryPositionOfTheVectorLoops)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float largest = std::numeric_limits<float>::max(), smallestNormal = std::numeric_limits<float>::min();
    const float smallestSubnormal = FloatWithBits(0x00000001u), largestSubnormal = FloatWithBits(0x007FFFFFu);
    const float lastFinite = FloatWithBits(0x42B17217u);    // 88.72283: the largest x whose e^x is a finite float
    const float firstInfinite = FloatWithBits(0x42B17218u); // the next float: e^x rounds to infinity
    const float smallestNormalResult = -87.33654f;          // e^x about the smallest normal float
    ExpectEveryValueInEveryPosition(ippsExp_32f_I, {{0.0f, 1.0f, 0},
                                                    {-0.0f, 1.0f, 0},
                                                    {smallestSubnormal, 1.0f, 0},
                                                    {-smallestSubnormal, 1.0f, 0},
                                                    {largestSubnormal, 1.0f, 0},
                                                    {lastFinite, RoundedExp(lastFinite), 1},
                                                    {firstInfinite, inf, 0},
                                                    {89.0f, inf, 0},
                                                    {largest, inf, 0},
                                                    {inf, inf, 0},
                                                    {smallestNormalResult, RoundedExp(smallestNormalResult), 1},
                                                    {-100.0f, RoundedExp(-100.0f), 1}, // a subnormal result
                                                    {-104.0f, 0.0f, 0},
                                                    {-largest, 0.0f, 0},
                                                    {-inf, 0.0f, 0},
                                                    {nan, nan, 0}});

    ExpectEveryValueInEveryPosition(ippsLn_32f_I, {{1.0f, 0.0f, 0},
                                                   {0.0f, -inf, 0},
                                                   {-0.0f, -inf, 0},
                                                   {smallestSubnormal, RoundedLn(smallestSubnormal), 0},
                                                   {largestSubnormal, RoundedLn(largestSubnormal), 1},
                                                   {smallestNormal, RoundedLn(smallestNormal), 1},
                                                   {largest, RoundedLn(largest), 1},
                                                   {inf, inf, 0},
                                                   {-smallestSubnormal, nan, 0},
                                                   {-1.0f, nan, 0},
                                                   {-inf, nan, 0},
                                                   {nan, nan, 0}});
}
