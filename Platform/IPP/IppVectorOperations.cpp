// Element-wise operations on float vectors: plain loops the compiler vectorises.

#include "PellucinIpp.h"

#include <cmath>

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

// The exponential and logarithm are taken in double precision so the stored float is the nearest to the
// exact value.
Ipp32f ExpOf(Ipp32f x)
{
    return static_cast<Ipp32f>(std::exp(static_cast<double>(x)));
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
            pSrcDst[i] = static_cast<Ipp32f>(std::log(static_cast<double>(pSrcDst[i])));
    return status;
}

} // extern "C"
