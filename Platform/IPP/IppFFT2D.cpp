// Two-dimensional transforms on FFTW (single precision). A specification plans both directions once, with
// FFTW_MEASURE on scratch arrays, and every call executes those plans on the caller's arrays through FFTW's
// new-array interface. FFTW may use SIMD code that assumes the alignment of the planning arrays, so an array
// whose alignment differs, or whose rows are not contiguous, is copied through the work buffer instead.

#include "PellucinIpp.h"

#include "IppPackedSpectrum.h"

#include <fftw3.h>

#include <cstring>
#include <new>

namespace
{
// Tags that tell a real specification from a complex one (and from a freed or foreign pointer).
const int realSpecTag = 0x52463332;    // "RF32"
const int complexSpecTag = 0x43463332; // "CF32"

// The work-buffer size is reported as an int; larger transforms are refused when the FFT setup is made.
const int maxOrderSum = 26;

const int workAlignment = 32;
} // namespace

struct TransformSpec
{
    int tag;
    int width;
    int height;
    float inverseScale; // 1, or 1 / (width x height) with IPP_FFT_DIV_INV_BY_N
    int bufferSize;
    fftwf_plan forward;
    fftwf_plan inverse;
    // Real transforms: the half spectrum (height x (width / 2 + 1) complex) between FFTW and the packed layout.
    // Kept with the plans rather than in the caller's work buffer, so that its pages stay mapped and warm from
    // call to call; a specification therefore serves one call at a time (the system runs on one thread).
    fftwf_complex* halfSpectrum;
};

struct IppiFFTSpec_R_32f : TransformSpec
{
};

struct IppiFFTSpec_C_32fc : TransformSpec
{
};

namespace
{
Ipp8u* AlignedWorkStart(Ipp8u* buffer)
{
    const size_t misalignment = reinterpret_cast<size_t>(buffer) % workAlignment;
    return misalignment == 0 ? buffer : buffer + (workAlignment - misalignment);
}

size_t RoundUpToAlignment(size_t bytes)
{
    return (bytes + workAlignment - 1) / workAlignment * workAlignment;
}

// The transform executes on the caller's array only when FFTW could have planned on it.
bool IsUsableInPlace(const void* data, int step, int rowBytes)
{
    return step == rowBytes && fftwf_alignment_of(static_cast<float*>(const_cast<void*>(data))) == 0;
}

void CopyRows(const void* source, int sourceStep, void* destination, int destinationStep, int rowBytes, int rows)
{
    const Ipp8u* from = static_cast<const Ipp8u*>(source);
    Ipp8u* to = static_cast<Ipp8u*>(destination);
    if (sourceStep == rowBytes && destinationStep == rowBytes)
    {
        std::memcpy(to, from, static_cast<size_t>(rowBytes) * rows);
        return;
    }
    for (int row = 0; row < rows; ++row)
        std::memcpy(to + row * destinationStep, from + row * sourceStep, rowBytes);
}

IppStatus CheckOrders(int orderX, int orderY, int minOrder)
{
    if (orderX < minOrder || orderY < minOrder || orderX + orderY > maxOrderSum)
        return ippStsFftOrderErr;
    return ippStsNoErr;
}

IppStatus InverseScaleForFlag(int flag, int width, int height, float* scale)
{
    if (flag == IPP_FFT_NODIV_BY_ANY)
        *scale = 1.0f;
    else if (flag == IPP_FFT_DIV_INV_BY_N)
        *scale = static_cast<float>(1.0 / (static_cast<double>(width) * height));
    else
        return ippStsFftFlagErr;
    return ippStsNoErr;
}

// Complex work buffer: two staging planes of width x height complex values, one for the input and one for
// the output.
size_t ComplexPlaneBytes(int width, int height)
{
    return RoundUpToAlignment(sizeof(fftwf_complex) * width * height);
}

// A specification of the requested size and scaling, not yet planned.
template <class Spec> IppStatus CreateSpec(Spec** created, int tag, int orderX, int orderY, int flag, int minOrder)
{
    const IppStatus status = CheckOrders(orderX, orderY, minOrder);
    if (status != ippStsNoErr)
        return status;
    float inverseScale = 1.0f;
    const int width = 1 << orderX, height = 1 << orderY;
    const IppStatus flagStatus = InverseScaleForFlag(flag, width, height, &inverseScale);
    if (flagStatus != ippStsNoErr)
        return flagStatus;
    Spec* spec = new (std::nothrow) Spec();
    if (spec == 0)
        return ippStsMemAllocErr;
    spec->tag = tag;
    spec->width = width;
    spec->height = height;
    spec->inverseScale = inverseScale;
    *created = spec;
    return ippStsNoErr;
}

void ReleasePlans(TransformSpec* spec)
{
    if (spec->forward != 0)
        fftwf_destroy_plan(spec->forward);
    if (spec->inverse != 0)
        fftwf_destroy_plan(spec->inverse);
    fftwf_free(spec->halfSpectrum);
}

// Plans both directions on scratch arrays of the size the calls will use (FFTW_MEASURE overwrites them).
bool PlanReal(TransformSpec* spec)
{
    const int w = spec->width, h = spec->height;
    float* scratchReal = fftwf_alloc_real(static_cast<size_t>(w) * h);
    spec->halfSpectrum = fftwf_alloc_complex(static_cast<size_t>(h) * (w / 2 + 1));
    if (scratchReal != 0 && spec->halfSpectrum != 0)
    {
        spec->forward = fftwf_plan_dft_r2c_2d(h, w, scratchReal, spec->halfSpectrum, FFTW_MEASURE);
        spec->inverse = fftwf_plan_dft_c2r_2d(h, w, spec->halfSpectrum, scratchReal, FFTW_MEASURE);
    }
    fftwf_free(scratchReal);
    // The work buffer holds a staging plane for callers' arrays that FFTW cannot use directly.
    spec->bufferSize = static_cast<int>(workAlignment + RoundUpToAlignment(sizeof(float) * w * h));
    return spec->forward != 0 && spec->inverse != 0;
}

bool PlanComplex(TransformSpec* spec)
{
    const int w = spec->width, h = spec->height;
    fftwf_complex* scratchIn = fftwf_alloc_complex(static_cast<size_t>(w) * h);
    fftwf_complex* scratchOut = fftwf_alloc_complex(static_cast<size_t>(w) * h);
    if (scratchIn != 0 && scratchOut != 0)
    {
        spec->forward = fftwf_plan_dft_2d(h, w, scratchIn, scratchOut, FFTW_FORWARD, FFTW_MEASURE);
        spec->inverse = fftwf_plan_dft_2d(h, w, scratchIn, scratchOut, FFTW_BACKWARD, FFTW_MEASURE);
    }
    fftwf_free(scratchIn);
    fftwf_free(scratchOut);
    spec->bufferSize = static_cast<int>(workAlignment + 2 * ComplexPlaneBytes(w, h));
    return spec->forward != 0 && spec->inverse != 0;
}

template <class Spec>
IppStatus InitAlloc(Spec** pFFTSpec, int tag, int orderX, int orderY, int flag, int minOrder,
                    bool (*plan)(TransformSpec*))
{
    if (pFFTSpec == 0)
        return ippStsNullPtrErr;
    Spec* spec = 0;
    const IppStatus status = CreateSpec(&spec, tag, orderX, orderY, flag, minOrder);
    if (status != ippStsNoErr)
        return status;
    if (!plan(spec))
    {
        ReleasePlans(spec);
        delete spec;
        return ippStsMemAllocErr;
    }
    *pFFTSpec = spec;
    return ippStsNoErr;
}

IppStatus CheckSpec(const TransformSpec* spec, int tag)
{
    if (spec == 0)
        return ippStsNullPtrErr;
    return spec->tag == tag ? ippStsNoErr : ippStsContextMatchErr;
}

template <class Spec> IppStatus GetBufSize(const Spec* spec, int tag, int* pSize)
{
    if (pSize == 0)
        return ippStsNullPtrErr;
    const IppStatus status = CheckSpec(spec, tag);
    if (status == ippStsNoErr)
        *pSize = spec->bufferSize;
    return status;
}

template <class Spec> IppStatus Free(Spec* spec, int tag)
{
    const IppStatus status = CheckSpec(spec, tag);
    if (status != ippStsNoErr)
        return status;
    ReleasePlans(spec);
    delete spec;
    return ippStsNoErr;
}

// The checks every transform starts with; rowBytes is the size of one row of elements.
IppStatus CheckTransformArguments(const void* pSrc, int srcStep, const void* pDst, int dstStep,
                                  const TransformSpec* spec, int tag, const Ipp8u* pBuffer, int elementBytes)
{
    if (pSrc == 0 || pDst == 0 || pBuffer == 0)
        return ippStsNullPtrErr;
    const IppStatus status = CheckSpec(spec, tag);
    if (status != ippStsNoErr)
        return status;
    const int rowBytes = spec->width * elementBytes;
    return srcStep < rowBytes || dstStep < rowBytes ? ippStsStepErr : ippStsNoErr;
}

// Where a real transform works: the FFT setup's half spectrum, and a staging plane in the caller's work
// buffer for arrays FFTW cannot use directly.
struct RealWork
{
    RealWork(const TransformSpec* spec, Ipp8u* pBuffer)
        : width(spec->width), height(spec->height), rowBytes(width * static_cast<int>(sizeof(Ipp32f))),
          halfSpectrum(spec->halfSpectrum), staging(reinterpret_cast<float*>(AlignedWorkStart(pBuffer)))
    {
    }
    int width, height, rowBytes;
    fftwf_complex* halfSpectrum;
    float* staging;
};

IppStatus TransformRealToPacked(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                const IppiFFTSpec_R_32f* spec, Ipp8u* pBuffer)
{
    const IppStatus status =
        CheckTransformArguments(pSrc, srcStep, pDst, dstStep, spec, realSpecTag, pBuffer, sizeof(Ipp32f));
    if (status != ippStsNoErr)
        return status;
    const RealWork work(spec, pBuffer);
    float* input = const_cast<float*>(pSrc);
    if (!IsUsableInPlace(pSrc, srcStep, work.rowBytes))
    {
        input = work.staging;
        CopyRows(pSrc, srcStep, input, work.rowBytes, work.rowBytes, work.height);
    }
    // r2c leaves its input untouched, so the caller's image survives.
    fftwf_execute_dft_r2c(spec->forward, input, work.halfSpectrum);
    PackHalfSpectrum(reinterpret_cast<const Ipp32fc*>(work.halfSpectrum), work.width, work.height, pDst, dstStep);
    return ippStsNoErr;
}

IppStatus TransformPackedToReal(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                const IppiFFTSpec_R_32f* spec, Ipp8u* pBuffer)
{
    const IppStatus status =
        CheckTransformArguments(pSrc, srcStep, pDst, dstStep, spec, realSpecTag, pBuffer, sizeof(Ipp32f));
    if (status != ippStsNoErr)
        return status;
    const RealWork work(spec, pBuffer);
    // The scaling of IPP_FFT_DIV_INV_BY_N rides on the unpacking pass, which touches every coefficient anyway.
    UnpackHalfSpectrum(pSrc, srcStep, work.width, work.height, spec->inverseScale,
                       reinterpret_cast<Ipp32fc*>(work.halfSpectrum));
    const bool direct = IsUsableInPlace(pDst, dstStep, work.rowBytes);
    float* output = direct ? pDst : work.staging;
    // c2r overwrites the half spectrum, which is the FFT setup's scratch.
    fftwf_execute_dft_c2r(spec->inverse, work.halfSpectrum, output);
    if (!direct)
        CopyRows(output, work.rowBytes, pDst, dstStep, work.rowBytes, work.height);
    return ippStsNoErr;
}

IppStatus TransformComplex(const Ipp32fc* pSrc, int srcStep, Ipp32fc* pDst, int dstStep, const IppiFFTSpec_C_32fc* spec,
                           Ipp8u* pBuffer, bool inverse)
{
    const IppStatus status =
        CheckTransformArguments(pSrc, srcStep, pDst, dstStep, spec, complexSpecTag, pBuffer, sizeof(Ipp32fc));
    if (status != ippStsNoErr)
        return status;
    const int w = spec->width, h = spec->height, rowBytes = w * static_cast<int>(sizeof(Ipp32fc));
    Ipp8u* work = AlignedWorkStart(pBuffer);
    fftwf_complex* input = reinterpret_cast<fftwf_complex*>(const_cast<Ipp32fc*>(pSrc));
    // The plans are out of place, so the same array on both sides is staged like a misaligned one.
    if (!IsUsableInPlace(pSrc, srcStep, rowBytes) || pSrc == pDst)
    {
        input = reinterpret_cast<fftwf_complex*>(work);
        CopyRows(pSrc, srcStep, input, rowBytes, rowBytes, h);
    }
    const bool direct = IsUsableInPlace(pDst, dstStep, rowBytes);
    fftwf_complex* output = direct ? reinterpret_cast<fftwf_complex*>(pDst)
                                   : reinterpret_cast<fftwf_complex*>(work + ComplexPlaneBytes(w, h));
    fftwf_execute_dft(inverse ? spec->inverse : spec->forward, input, output);
    if (inverse && spec->inverseScale != 1.0f)
    {
        float* values = reinterpret_cast<float*>(output);
        for (int i = 0; i < 2 * w * h; ++i)
            values[i] *= spec->inverseScale;
    }
    if (!direct)
        CopyRows(output, rowBytes, pDst, dstStep, rowBytes, h);
    return ippStsNoErr;
}
} // namespace

extern "C" {

IppStatus ippiFFTInitAlloc_R_32f(IppiFFTSpec_R_32f** pFFTSpec, int orderX, int orderY, int flag,
                                 IppHintAlgorithm /*hint: every plan is measured*/)
{
    return InitAlloc(pFFTSpec, realSpecTag, orderX, orderY, flag, 1 /*the packed layout pairs columns*/, PlanReal);
}

IppStatus ippiFFTInitAlloc_C_32fc(IppiFFTSpec_C_32fc** pFFTSpec, int orderX, int orderY, int flag,
                                  IppHintAlgorithm /*hint: every plan is measured*/)
{
    return InitAlloc(pFFTSpec, complexSpecTag, orderX, orderY, flag, 0, PlanComplex);
}

IppStatus ippiFFTGetBufSize_R_32f(const IppiFFTSpec_R_32f* pFFTSpec, int* pSize)
{
    return GetBufSize(pFFTSpec, realSpecTag, pSize);
}

IppStatus ippiFFTGetBufSize_C_32fc(const IppiFFTSpec_C_32fc* pFFTSpec, int* pSize)
{
    return GetBufSize(pFFTSpec, complexSpecTag, pSize);
}

IppStatus ippiFFTFree_R_32f(IppiFFTSpec_R_32f* pFFTSpec)
{
    return Free(pFFTSpec, realSpecTag);
}

IppStatus ippiFFTFree_C_32fc(IppiFFTSpec_C_32fc* pFFTSpec)
{
    return Free(pFFTSpec, complexSpecTag);
}

IppStatus ippiFFTFwd_RToPack_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                     const IppiFFTSpec_R_32f* pFFTSpec, Ipp8u* pBuffer)
{
    return TransformRealToPacked(pSrc, srcStep, pDst, dstStep, pFFTSpec, pBuffer);
}

IppStatus ippiFFTInv_PackToR_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                     const IppiFFTSpec_R_32f* pFFTSpec, Ipp8u* pBuffer)
{
    return TransformPackedToReal(pSrc, srcStep, pDst, dstStep, pFFTSpec, pBuffer);
}

IppStatus ippiFFTFwd_CToC_32fc_C1R(const Ipp32fc* pSrc, int srcStep, Ipp32fc* pDst, int dstStep,
                                   const IppiFFTSpec_C_32fc* pFFTSpec, Ipp8u* pBuffer)
{
    return TransformComplex(pSrc, srcStep, pDst, dstStep, pFFTSpec, pBuffer, false /*inverse*/);
}

IppStatus ippiFFTInv_CToC_32fc_C1R(const Ipp32fc* pSrc, int srcStep, Ipp32fc* pDst, int dstStep,
                                   const IppiFFTSpec_C_32fc* pFFTSpec, Ipp8u* pBuffer)
{
    return TransformComplex(pSrc, srcStep, pDst, dstStep, pFFTSpec, pBuffer, true /*inverse*/);
}

} // extern "C"
