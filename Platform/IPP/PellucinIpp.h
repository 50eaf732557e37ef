#ifndef PELLUCINIPP_H
#define PELLUCINIPP_H

// The performance-primitives functions the filters call, under the names, argument order, status codes and
// packed spectrum layout the filters are written against. The two-dimensional transforms run on FFTW (single
// precision); the vector operations are plain loops, built for SSE2 and for AVX2 with FMA.
//
// Every function returns a status: ippStsNoErr (0) on success, a negative code for an error (nothing written),
// a positive code for a warning (the result is written).

#ifdef __cplusplus
extern "C" {
#endif

typedef int IppStatus;
typedef float Ipp32f;
typedef unsigned char Ipp8u;
typedef struct
{
    Ipp32f re;
    Ipp32f im;
} Ipp32fc;

enum
{
    ippStsContextMatchErr = -17,
    ippStsFftFlagErr = -16,
    ippStsFftOrderErr = -15,
    ippStsStepErr = -14,
    ippStsMemAllocErr = -9,
    ippStsNullPtrErr = -8,
    ippStsSizeErr = -6,
    ippStsErr = -2,
    ippStsNoErr = 0,
    ippStsNoOperation = 1,
    ippStsDivByZero = 6,
    ippStsNonIntelCpu = 20,
    ippStsIntelCpu = 21
};

// Scaling flags of a transform specification.
enum
{
    IPP_FFT_DIV_INV_BY_N = 2, // the inverse transform divides by width x height; the forward one does not
    IPP_FFT_NODIV_BY_ANY = 8  // neither direction scales
};

typedef enum
{
    ippAlgHintNone = 0,
    ippAlgHintFast = 1,
    ippAlgHintAccurate = 2
} IppHintAlgorithm;

typedef struct IppiFFTSpec_R_32f IppiFFTSpec_R_32f;
typedef struct IppiFFTSpec_C_32fc IppiFFTSpec_C_32fc;

// Processor dispatch. The first initialisation of the process chooses the vector operations' code path: "AVX2"
// where the processor has AVX2 and FMA and the system saves their registers, unless the environment variable
// PELLUCIN_SIMD is "sse2"; else "SSE2", which also serves every call before the first initialisation. Later calls
// keep the choice. Our own, not part of the primitives: ippStaticInitCallCount tells how often the initialisation
// ran in this process, ippCodePathName the code path the vector operations run.
IppStatus ippStaticInit(void);
int ippStaticInitCallCount(void);
const char* ippCodePathName(void);

// Two-dimensional FFT setups for 2^orderX columns and 2^orderY rows. The first one of a size and
// kind plans both directions, from the FFTW wisdom built into the library where it covers the size, else by
// FFTW's estimate; the plans and the arrays their calls work in are kept for the process and shared by every
// FFT setup of the size, so later ones cost no planning and a size serves one call at a time. Real
// transforms need orders of at least 1 (the packed layout pairs columns and rows), complex ones at least 0.
IppStatus ippiFFTInitAlloc_R_32f(IppiFFTSpec_R_32f** pFFTSpec, int orderX, int orderY, int flag, IppHintAlgorithm hint);
IppStatus ippiFFTInitAlloc_C_32fc(IppiFFTSpec_C_32fc** pFFTSpec, int orderX, int orderY, int flag,
                                  IppHintAlgorithm hint);
IppStatus ippiFFTGetBufSize_R_32f(const IppiFFTSpec_R_32f* pFFTSpec, int* pSize);
IppStatus ippiFFTGetBufSize_C_32fc(const IppiFFTSpec_C_32fc* pFFTSpec, int* pSize);
IppStatus ippiFFTFree_R_32f(IppiFFTSpec_R_32f* pFFTSpec);
IppStatus ippiFFTFree_C_32fc(IppiFFTSpec_C_32fc* pFFTSpec);
// Our own, not part of the primitives: 1 when the real FFT setup's plans came from the built-in wisdom.
int ippiFFTPlannedFromWisdom_R_32f(const IppiFFTSpec_R_32f* pFFTSpec);

// Real rows of floats to the packed half spectrum and back. Steps are row strides in bytes; pBuffer is a work
// buffer of at least the FFT setup's buffer size (small: the staging arrays live with the plans). Source and
// destination may be the same memory.
IppStatus ippiFFTFwd_RToPack_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                     const IppiFFTSpec_R_32f* pFFTSpec, Ipp8u* pBuffer);
IppStatus ippiFFTInv_PackToR_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                     const IppiFFTSpec_R_32f* pFFTSpec, Ipp8u* pBuffer);

// Complex transforms in natural frequency order.
IppStatus ippiFFTFwd_CToC_32fc_C1R(const Ipp32fc* pSrc, int srcStep, Ipp32fc* pDst, int dstStep,
                                   const IppiFFTSpec_C_32fc* pFFTSpec, Ipp8u* pBuffer);
IppStatus ippiFFTInv_CToC_32fc_C1R(const Ipp32fc* pSrc, int srcStep, Ipp32fc* pDst, int dstStep,
                                   const IppiFFTSpec_C_32fc* pFFTSpec, Ipp8u* pBuffer);

// Element-wise operations on len floats (len > 0). Suffix _I: in place on the last array argument.
IppStatus ippsCopy_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len);
IppStatus ippsAdd_32f_I(const Ipp32f* pSrc, Ipp32f* pSrcDst, int len);
IppStatus ippsAddC_32f_I(Ipp32f val, Ipp32f* pSrcDst, int len);
IppStatus ippsSubC_32f_I(Ipp32f val, Ipp32f* pSrcDst, int len);
IppStatus ippsMul_32f(const Ipp32f* pSrc1, const Ipp32f* pSrc2, Ipp32f* pDst, int len);
IppStatus ippsMul_32f_I(const Ipp32f* pSrc, Ipp32f* pSrcDst, int len);
IppStatus ippsMulC_32f(const Ipp32f* pSrc, Ipp32f val, Ipp32f* pDst, int len);
IppStatus ippsMulC_32f_I(Ipp32f val, Ipp32f* pSrcDst, int len);
IppStatus ippsSqr_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len);
IppStatus ippsSqr_32f_I(Ipp32f* pSrcDst, int len);
// pDst = pSrc2 / pSrc1: the second argument is divided by the first. A zero divisor still writes its element
// (the floating-point quotient) and makes the call answer ippStsDivByZero once every element is written.
IppStatus ippsDiv_32f(const Ipp32f* pSrc1, const Ipp32f* pSrc2, Ipp32f* pDst, int len);
IppStatus ippsExp_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len);
IppStatus ippsExp_32f_I(Ipp32f* pSrcDst, int len);
IppStatus ippsLn_32f_I(Ipp32f* pSrcDst, int len);

#ifdef __cplusplus
}
#endif

#endif
