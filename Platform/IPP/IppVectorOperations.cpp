// Element-wise operations on float vectors: the arguments are checked here, the loops of the code path chosen for
// the processor do the work.

#include "PellucinIpp.h"

#include "IppVectorKernels.h"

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

// Runs an operation of two operands (the destination may be one of them) after its checks.
template <class Loop>
IppStatus RunBinary(Loop loop, const Ipp32f* a, const Ipp32f* b, Ipp32f* destination, int len)
{
    const IppStatus status = CheckVectorArguments(a, b, destination, len);
    if (status == ippStsNoErr)
        loop(a, b, destination, len);
    return status;
}

// Runs an operation of one operand, and a constant where it has one, after its checks.
template <class Loop, class... Constant>
IppStatus RunUnary(Loop loop, const Ipp32f* source, Ipp32f* destination, int len, Constant... constant)
{
    const IppStatus status = CheckVectorArguments(source, destination, len);
    if (status == ippStsNoErr)
        loop(source, constant..., destination, len);
    return status;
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
    return RunBinary(ActiveVectorKernels().add, pSrc, pSrcDst, pSrcDst, len);
}

IppStatus ippsAddC_32f_I(Ipp32f val, Ipp32f* pSrcDst, int len)
{
    return RunUnary(ActiveVectorKernels().addConstant, pSrcDst, pSrcDst, len, val);
}

// x - val and x + (-val) are the same IEEE operation, so the subtraction adds the negated constant.
IppStatus ippsSubC_32f_I(Ipp32f val, Ipp32f* pSrcDst, int len)
{
    return RunUnary(ActiveVectorKernels().addConstant, pSrcDst, pSrcDst, len, -val);
}

IppStatus ippsMul_32f(const Ipp32f* pSrc1, const Ipp32f* pSrc2, Ipp32f* pDst, int len)
{
    return RunBinary(ActiveVectorKernels().multiply, pSrc1, pSrc2, pDst, len);
}

IppStatus ippsMul_32f_I(const Ipp32f* pSrc, Ipp32f* pSrcDst, int len)
{
    return RunBinary(ActiveVectorKernels().multiply, pSrc, pSrcDst, pSrcDst, len);
}

IppStatus ippsMulC_32f(const Ipp32f* pSrc, Ipp32f val, Ipp32f* pDst, int len)
{
    return RunUnary(ActiveVectorKernels().multiplyByConstant, pSrc, pDst, len, val);
}

IppStatus ippsMulC_32f_I(Ipp32f val, Ipp32f* pSrcDst, int len)
{
    return RunUnary(ActiveVectorKernels().multiplyByConstant, pSrcDst, pSrcDst, len, val);
}

IppStatus ippsSqr_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len)
{
    return RunBinary(ActiveVectorKernels().multiply, pSrc, pSrc, pDst, len);
}

IppStatus ippsSqr_32f_I(Ipp32f* pSrcDst, int len)
{
    return RunBinary(ActiveVectorKernels().multiply, pSrcDst, pSrcDst, pSrcDst, len);
}

IppStatus ippsDiv_32f(const Ipp32f* pSrc1, const Ipp32f* pSrc2, Ipp32f* pDst, int len)
{
    const IppStatus status = CheckVectorArguments(pSrc1, pSrc2, pDst, len);
    if (status != ippStsNoErr)
        return status;
    // Every quotient is written first; a zero divisor is then reported as a warning.
    return ActiveVectorKernels().divide(pSrc1, pSrc2, pDst, len) ? ippStsDivByZero : ippStsNoErr;
}

IppStatus ippsExp_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len)
{
    return RunUnary(ActiveVectorKernels().exp, pSrc, pDst, len);
}

IppStatus ippsExp_32f_I(Ipp32f* pSrcDst, int len)
{
    return RunUnary(ActiveVectorKernels().exp, pSrcDst, pSrcDst, len);
}

IppStatus ippsLn_32f_I(Ipp32f* pSrcDst, int len)
{
    return RunUnary(ActiveVectorKernels().ln, pSrcDst, pSrcDst, len);
}

} // extern "C"
