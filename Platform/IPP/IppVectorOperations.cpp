// Element-wise operations on float vectors: plain loops the compiler vectorises.

#include "PellucinIpp.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace
{
// The argument checks every vector operation starts with: null arrays first, then the length.
IppStatus CheckVectorArguments(const void* a, const void* b, int len)
{
    if (a == 0 || b == 0)
        return ippStsNullPtrErr;
    if (len <= 0)
        return ippStsSizeErr;
    return ippStsNoErr;
}

IppStatus CheckVectorArguments(const void* a, const void* b, const void* c, int len)
{
    return c == 0 ? ippStsNullPtrErr : CheckVectorArguments(a, b, len);
}

// The exponential and the logarithm are computed in double precision from their own short polynomials, so that
// the loops over them vectorise (the C library's functions are calls the compiler cannot vectorise), and the
// stored float is the float nearest to the exact value in all but very rare cases (one unit in the last place at
// most). Every branch is a select, and the file is compiled without floating-point trapping, so that the compiler
// may evaluate both sides of a select.

double BitsToDouble(uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint64_t DoubleToBits(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

const double ln2High = 0.693147180559945286;     // ln 2 rounded to double
const double ln2Low = 2.319046813846299558e-17;  // ln 2 - ln2High
const double roundingShift = 6755399441055744.0; // 1.5 x 2^52: adding it rounds to an integer in the low bits

// e^x = 2^n e^r with n = round(x / ln 2) and |r| <= ln 2 / 2, e^r by its Taylor series to r^10 (relative error
// below 3e-13). Inputs are clamped to [-110, 100], beyond which the float result is 0 or infinity anyway.
Ipp32f ExpOf(Ipp32f x)
{
    const double xd = x;
    double clamped = xd > 100.0 ? 100.0 : xd;
    clamped = clamped < -110.0 ? -110.0 : clamped;
    clamped = xd == xd ? clamped : 0.0;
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
    const double twoToN = BitsToDouble((DoubleToBits(shifted) - DoubleToBits(roundingShift) + 1023) << 52);
    const float result = static_cast<float>(p * twoToN);
    return xd == xd ? result : x;
}

// ln x = e ln 2 + ln m with x = m 2^e, m in [sqrt(1/2), sqrt(2)); ln m = 2 atanh(s), s = (m - 1) / (m + 1),
// by its series to s^13 (relative error below 5e-13). The float is widened to double first, so subnormal floats
// need no special path.
Ipp32f LnOf(Ipp32f x)
{
    const double xd = x;
    const uint64_t bits = DoubleToBits(xd);
    // The biased exponent as a double, through the same shift trick instead of an integer conversion.
    const double biasedExponent = BitsToDouble(0x4330000000000000ULL | ((bits >> 52) & 0x7FF)) - 4503599627370496.0;
    const double mantissa = BitsToDouble((bits & 0x000FFFFFFFFFFFFFULL) | 0x3FF0000000000000ULL); // [1, 2)
    const bool aboveRootTwo = mantissa > 1.4142135623730951;
    const double m = aboveRootTwo ? mantissa * 0.5 : mantissa;
    const double e = biasedExponent - (aboveRootTwo ? 1022.0 : 1023.0);
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    const double p =
        (((((1.0 / 13 * s2 + 1.0 / 11) * s2 + 1.0 / 9) * s2 + 1.0 / 7) * s2 + 1.0 / 5) * s2 + 1.0 / 3) * s2 + 1.0;
    const double logarithm = e * ln2High + (2.0 * s * p + e * ln2Low);
    const double infinity = std::numeric_limits<double>::infinity();
    double result = xd > 0.0 ? logarithm : -infinity;
    result = xd < 0.0 ? std::numeric_limits<double>::quiet_NaN() : result;
    result = xd == infinity ? infinity : result;
    result = xd == xd ? result : xd;
    return static_cast<float>(result);
}
} // namespace

extern "C" {

IppStatus ippsCopy_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len)
{
    const IppStatus status = CheckVectorArguments(pSrc, pDst, len);
    if (status == ippStsNoErr)
        for (int i = 0; i < len; ++i)
            pDst[i] = pSrc[i];
    return status;
}

IppStatus ippsAdd_32f_I(const Ipp32f* pSrc, Ipp32f* pSrcDst, int len)
{
    const IppStatus status = CheckVectorArguments(pSrc, pSrcDst, len);
    if (status == ippStsNoErr)
        for (int i = 0; i < len; ++i)
            pSrcDst[i] += pSrc[i];
    return status;
}

IppStatus ippsAddC_32f_I(Ipp32f val, Ipp32f* pSrcDst, int len)
{
    const IppStatus status = CheckVectorArguments(pSrcDst, pSrcDst, len);
    if (status == ippStsNoErr)
        for (int i = 0; i < len; ++i)
            pSrcDst[i] += val;
    return status;
}

IppStatus ippsSubC_32f_I(Ipp32f val, Ipp32f* pSrcDst, int len)
{
    const IppStatus status = CheckVectorArguments(pSrcDst, pSrcDst, len);
    if (status == ippStsNoErr)
        for (int i = 0; i < len; ++i)
            pSrcDst[i] -= val;
    return status;
}

IppStatus ippsMul_32f(const Ipp32f* pSrc1, const Ipp32f* pSrc2, Ipp32f* pDst, int len)
{
    const IppStatus status = CheckVectorArguments(pSrc1, pSrc2, pDst, len);
    if (status == ippStsNoErr)
        for (int i = 0; i < len; ++i)
            pDst[i] = pSrc1[i] * pSrc2[i];
    return status;
}

IppStatus ippsMul_32f_I(const Ipp32f* pSrc, Ipp32f* pSrcDst, int len)
{
    const IppStatus status = CheckVectorArguments(pSrc, pSrcDst, len);
    if (status == ippStsNoErr)
        for (int i = 0; i < len; ++i)
            pSrcDst[i] *= pSrc[i];
    return status;
}

IppStatus ippsMulC_32f(const Ipp32f* pSrc, Ipp32f val, Ipp32f* pDst, int len)
{
    const IppStatus status = CheckVectorArguments(pSrc, pDst, len);
    if (status == ippStsNoErr)
        for (int i = 0; i < len; ++i)
            pDst[i] = pSrc[i] * val;
    return status;
}

IppStatus ippsMulC_32f_I(Ipp32f val, Ipp32f* pSrcDst, int len)
{
    const IppStatus status = CheckVectorArguments(pSrcDst, pSrcDst, len);
    if (status == ippStsNoErr)
        for (int i = 0; i < len; ++i)
            pSrcDst[i] *= val;
    return status;
}

IppStatus ippsSqr_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len)
{
    const IppStatus status = CheckVectorArguments(pSrc, pDst, len);
    if (status == ippStsNoErr)
        for (int i = 0; i < len; ++i)
            pDst[i] = pSrc[i] * pSrc[i];
    return status;
}

IppStatus ippsSqr_32f_I(Ipp32f* pSrcDst, int len)
{
    const IppStatus status = CheckVectorArguments(pSrcDst, pSrcDst, len);
    if (status == ippStsNoErr)
        for (int i = 0; i < len; ++i)
            pSrcDst[i] *= pSrcDst[i];
    return status;
}

IppStatus ippsDiv_32f(const Ipp32f* pSrc1, const Ipp32f* pSrc2, Ipp32f* pDst, int len)
{
    IppStatus status = CheckVectorArguments(pSrc1, pSrc2, pDst, len);
    if (status != ippStsNoErr)
        return status;
    // The divisor is read before the element is written, so pDst may alias either operand.
    for (int i = 0; i < len; ++i)
    {
        const Ipp32f divisor = pSrc1[i];
        if (divisor == 0.0f)
            status = ippStsDivByZero;
        pDst[i] = pSrc2[i] / divisor;
    }
    return status;
}

IppStatus ippsExp_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len)
{
    const IppStatus status = CheckVectorArguments(pSrc, pDst, len);
    if (status == ippStsNoErr)
        for (int i = 0; i < len; ++i)
            pDst[i] = ExpOf(pSrc[i]);
    return status;
}

IppStatus ippsExp_32f_I(Ipp32f* pSrcDst, int len)
{
    return ippsExp_32f(pSrcDst, pSrcDst, len);
}

IppStatus ippsLn_32f_I(Ipp32f* pSrcDst, int len)
{
    const IppStatus status = CheckVectorArguments(pSrcDst, pSrcDst, len);
    if (status == ippStsNoErr)
        for (int i = 0; i < len; ++i)
            pSrcDst[i] = LnOf(pSrcDst[i]);
    return status;
}

} // extern "C"
