// The vector loops for AVX2 with FMA: this file alone is compiled for those instructions, and its table is chosen
// only on a processor and system that run them. Like the loops it includes, everything here has internal linkage
// and calls no inline function of another header (the fused multiply-add is the compiler's builtin, not std::fma):
// an unoptimised build would emit such a function here as a linkable copy in AVX encoding, which the linker may
// keep for the callers on the SSE2 path too. scripts/check-vector-objects fails the build's tests on any such copy.

#include "IppVectorLoops.h"

#include <cstdint>

namespace
{
// 2^k as a float, for -126 <= k <= 127.
float TwoToThe(int32_t k)
{
    return BitCast<float>(static_cast<uint32_t>(k + 127) << 23);
}

// e^x in single precision, twice as many lanes as the double-precision exponential: e^x = 2^k e^r with
// k = round(x / ln 2); r = x - k ln 2 in two fused steps (ln 2 split into a head with trailing zeros and a tail), so
// |r| <= ln 2 / 2 with an error far below r's last bit; e^r by the polynomial of degree 6 nearest to it on that
// interval (Chebyshev, relative error 2.5e-9). Checked against the double-precision exponential rounded to float
// for every float from -104 to 88.72: one unit in the last place at most. 2^k is applied as two factors, so that a
// subnormal result is rounded once. Inputs are clamped to [-104, 89], beyond which the result is 0 or infinity
// anyway; a NaN fails both comparisons of the clamp and stays a NaN.
float FusedExpOf(float x)
{
    const float atLeastLowest = x < -104.0f ? -104.0f : x;
    const float clamped = atLeastLowest > 89.0f ? 89.0f : atLeastLowest;
    const float roundingShift = 12582912.0f; // 1.5 x 2^23: adding it rounds to an integer in the low bits
    const float shifted = __builtin_fmaf(clamped, 1.44269502f, roundingShift);
    const float k = shifted - roundingShift;
    const float r = __builtin_fmaf(-k, 1.42860677e-06f, __builtin_fmaf(-k, 0.693145752f, clamped));
    float p = __builtin_fmaf(0.00139411085f, r, 0.00837512594f);
    p = __builtin_fmaf(p, r, 0.0416663513f);
    p = __builtin_fmaf(p, r, 0.166664153f);
    p = __builtin_fmaf(p, r, 0.5f);
    p = __builtin_fmaf(p, r, 1.0f);
    p = __builtin_fmaf(p, r, 1.0f);
    const int32_t exponent = static_cast<int32_t>(BitCast<uint32_t>(shifted) - BitCast<uint32_t>(roundingShift));
    const int32_t half = exponent / 2;
    return p * TwoToThe(half) * TwoToThe(exponent - half);
}

void FusedExpLoop(const float* x, float* result, int len)
{
    for (int i = 0; i < len; ++i)
        result[i] = FusedExpOf(x[i]);
}
} // namespace

extern const IppVectorKernels kAvx2VectorKernels = LoopsOfThisInstructionSet("AVX2", FusedExpLoop);
