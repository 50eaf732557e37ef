#ifndef IPPVECTORLOOPS_H
#define IPPVECTORLOOPS_H

// The element-wise loops of the vector operations, plain loops the compiler vectorises. Each code path's source file
// includes this header and is compiled for its instruction set, so every definition here has internal linkage, and
// nothing here calls an inline function of another header (the special values are the compiler's builtins, not
// std::numeric_limits): an unoptimised build emits such a function out of line in every object that calls it, as a
// shared copy the linker keeps one of for all callers, and the copy built for one instruction set would then stand
// in for another's.

#include "IppVectorKernels.h"

#include <cstdint>
#include <cstring>

namespace
{
// The exponential and the logarithm are computed in double precision from their own short polynomials, so that
// the loops over them vectorise (the C library's functions are calls the compiler cannot vectorise), and the
// stored float is the float nearest to the exact value in all but very rare cases (one unit in the last place at
// most). Every branch is a select, and the files including this one are compiled without floating-point trapping, so
// that the compiler may evaluate both sides of a select.

// The same bits seen as another type of the same size.
template <class To, class From>
To BitCast(From value)
{
    static_assert(sizeof(To) == sizeof(From), "a type of the same size");
    To result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

const double ln2High = 0.693147180559945286;     // ln 2 rounded to double
const double ln2Low = 2.319046813846299558e-17;  // ln 2 - ln2High
const double roundingShift = 6755399441055744.0; // 1.5 x 2^52: adding it rounds to an integer in the low bits

// e^x = 2^n e^r with n = round(x / ln 2) and |r| <= ln 2 / 2, e^r by its Taylor series to r^10 (relative error
// below 3e-13). Inputs are clamped to [-110, 100], beyond which the float result is 0 or infinity anyway. A NaN
// fails both comparisons of the clamp and stays a NaN through the arithmetic after it.
float ExpOf(float x)
{
    const double xd = x;
    const double atLeastLowest = xd < -110.0 ? -110.0 : xd;
    const double clamped = atLeastLowest > 100.0 ? 100.0 : atLeastLowest;
    const double shifted = clamped * 1.4426950408889634 + roundingShift;
    const double n = shifted - roundingShift;
    const double r = (clamped - n * ln2High) - n * ln2Low;
    const double p =
        ((((((((((1.0 / 3628800 * r + 1.0 / 362880) * r + 1.0 / 40320) * r + 1.0 / 5040) * r + 1.0 / 720) * r +
              1.0 / 120) *
                 r +
             1.0 / 24) *
                r +
            1.0 / 6) *
               r +
           0.5) *
              r +
          1.0) *
             r +
         1.0);
    // 2^n built in the exponent field; n sits in the low bits of the shifted value.
    const double twoToN = BitCast<double>((BitCast<uint64_t>(shifted) - BitCast<uint64_t>(roundingShift) + 1023) << 52);
    return static_cast<float>(p * twoToN);
}

// ln x = e ln 2 + ln m with x = m 2^e, m in [sqrt(1/2), sqrt(2)); ln m = 2 atanh(s), s = (m - 1) / (m + 1),
// by its series to s^13 (relative error below 5e-13). The float is widened to double first, so subnormal floats
// need no special path.
float LnOf(float x)
{
    const double xd = x;
    const uint64_t bits = BitCast<uint64_t>(xd);
    // The biased exponent as a double, through the same shift trick instead of an integer conversion.
    const double biasedExponent = BitCast<double>(0x4330000000000000ULL | ((bits >> 52) & 0x7FF)) - 4503599627370496.0;
    const double mantissa = BitCast<double>((bits & 0x000FFFFFFFFFFFFFULL) | 0x3FF0000000000000ULL); // [1, 2)
    const bool aboveRootTwo = mantissa > 1.4142135623730951;
    const double m = aboveRootTwo ? mantissa * 0.5 : mantissa;
    const double e = biasedExponent - (aboveRootTwo ? 1022.0 : 1023.0);
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    const double p =
        (((((1.0 / 13 * s2 + 1.0 / 11) * s2 + 1.0 / 9) * s2 + 1.0 / 7) * s2 + 1.0 / 5) * s2 + 1.0 / 3) * s2 + 1.0;
    const double logarithm = e * ln2High + (2.0 * s * p + e * ln2Low);
    const double infinity = __builtin_inf();
    double result = xd > 0.0 ? logarithm : -infinity;
    result = xd < 0.0 ? __builtin_nan("") : result;
    result = xd == infinity ? infinity : result;
    result = xd == xd ? result : xd;
    return static_cast<float>(result);
}
void AddLoop(const float* a, const float* b, float* sum, int len)
{
    for (int i = 0; i < len; ++i)
        sum[i] = a[i] + b[i];
}

void AddConstantLoop(const float* a, float value, float* sum, int len)
{
    for (int i = 0; i < len; ++i)
        sum[i] = a[i] + value;
}

void MultiplyLoop(const float* a, const float* b, float* product, int len)
{
    for (int i = 0; i < len; ++i)
        product[i] = a[i] * b[i];
}

void MultiplyByConstantLoop(const float* a, float value, float* product, int len)
{
    for (int i = 0; i < len; ++i)
        product[i] = a[i] * value;
}

bool DivideLoop(const float* divisor, const float* dividend, float* quotient, int len)
{
    // A count rather than a flag: the loop then vectorises as a sum.
    int zeroDivisors = 0;
    for (int i = 0; i < len; ++i)
    {
        const float d = divisor[i];
        zeroDivisors += d == 0.0f ? 1 : 0;
        quotient[i] = dividend[i] / d;
    }
    return zeroDivisors != 0;
}

void ExpLoop(const float* x, float* result, int len)
{
    for (int i = 0; i < len; ++i)
        result[i] = ExpOf(x[i]);
}

void LnLoop(const float* x, float* result, int len)
{
    for (int i = 0; i < len; ++i)
        result[i] = LnOf(x[i]);
}

// The table of this source file's loops; an instruction set may bring an exponential of its own.
constexpr IppVectorKernels LoopsOfThisInstructionSet(const char* name, void (*exp)(const float*, float*, int) = ExpLoop)
{
    return {name, AddLoop, AddConstantLoop, MultiplyLoop, MultiplyByConstantLoop, DivideLoop, exp, LnLoop};
}
} // namespace

#endif
