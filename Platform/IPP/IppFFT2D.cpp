// Two-dimensional transforms on FFTW (single precision). The plans of a transform size are made once per process
// and shared by every FFT setup of that size, so that creating an FFT setup costs no planning: a filter
// that makes one per tile pays for its plans once. Plans come from the wisdom embedded at build time for the
// filters' sizes, else from FFTW's estimate; nothing is measured at run time. Every call executes the plans on
// the caller's arrays through FFTW's new-array interface. FFTW may use SIMD code that assumes the alignment of the
// planning arrays, so an array whose alignment differs, or whose rows are not contiguous, is copied through a
// staging plane instead.

#include "PellucinIpp.h"

#include "IppEmbeddedWisdom.h"
#include "IppFftwPlans.h"
#include "IppPackedSpectrum.h"

#include <fftw3.h>

#include <cstring>
#include <map>
#include <new>
#include <utility>

namespace
{
// Tags that tell a real specification from a complex one (and from a freed or foreign pointer).
const int realSpecTag = 0x52463332;    // "RF32"
const int complexSpecTag = 0x43463332; // "CF32"

// Sizes whose half spectrum would not fit the addressing of the packed layout are refused.
const int maxOrderSum = 26;

const int workAlignment = 32;
// The caller's work buffer is not used: the staging planes live with the plans. It must still be given.
const int workBufferSize = workAlignment;

// The plans of one transform size and kind, with the arrays its calls work in. A real transform goes through the
// half spectrum (height x (width / 2 + 1) complex values) between FFTW and the packed layout; the staging planes
// (one for real transforms, an input and an output plane for complex ones) are made when a caller's array first
// needs them. Shared by every FFT setup of the size, so a size serves one call at a time (the system runs on
// one thread).
struct SizePlans
{
    FftwPlanPair plans;
    bool fromWisdom;
    fftwf_complex* halfSpectrum;
    float* staging;
    size_t stagingBytes;
};

void ReleaseSizePlans(SizePlans& size)
{
    if (size.plans.forward != 0)
        fftwf_destroy_plan(size.plans.forward);
    if (size.plans.inverse != 0)
        fftwf_destroy_plan(size.plans.inverse);
    fftwf_free(size.halfSpectrum);
    fftwf_free(size.staging);
}

// The process's plans by (tag, width, height), freed when the module unloads.
class PlanCache
{
public:
    ~PlanCache()
    {
        for (auto& entry : entries)
            ReleaseSizePlans(entry.second);
        // With the last plan gone, FFTW's planner, its wisdom and its kept buffer block go with the module too.
        fftwf_cleanup();
    }

    SizePlans* Find(int tag, int width, int height)
    {
        const auto found = entries.find(Key(tag, width, height));
        return found == entries.end() ? 0 : &found->second;
    }

    SizePlans* Insert(int tag, int width, int height, const SizePlans& plans)
    {
        return &entries.insert(std::make_pair(Key(tag, width, height), plans)).first->second;
    }

private:
    typedef std::pair<int, std::pair<int, int>> SizeKey;
    static SizeKey Key(int tag, int width, int height) { return SizeKey(tag, std::make_pair(width, height)); }
    std::map<SizeKey, SizePlans> entries;
};

PlanCache& ProcessPlans()
{
    static PlanCache cache;
    return cache;
}

void ImportEmbeddedWisdomOnce()
{
    static bool imported = false;
    if (!imported)
        ImportEmbeddedFftwWisdom();
    imported = true;
}

bool IsComplete(const FftwPlanPair& plans)
{
    return plans.forward != 0 && plans.inverse != 0;
}

void DestroyPlans(FftwPlanPair& plans)
{
    if (plans.forward != 0)
        fftwf_destroy_plan(plans.forward);
    if (plans.inverse != 0)
        fftwf_destroy_plan(plans.inverse);
    plans.forward = plans.inverse = 0;
}

// Plans from the embedded wisdom when it covers the problem, else by FFTW's estimate.
template <class Planner>
void PlanFromWisdomOrEstimate(Planner plan, SizePlans& size)
{
    ImportEmbeddedWisdomOnce();
    size.plans = plan(FFTW_WISDOM_ONLY | kWisdomPlanningFlags);
    size.fromWisdom = IsComplete(size.plans);
    if (!size.fromWisdom)
    {
        DestroyPlans(size.plans);
        size.plans = plan(FFTW_ESTIMATE);
    }
}

bool PlanRealSize(int width, int height, SizePlans& size)
{
    float* scratch = fftwf_alloc_real(static_cast<size_t>(width) * height);
    size.halfSpectrum = fftwf_alloc_complex(static_cast<size_t>(height) * (width / 2 + 1));
    if (scratch != 0 && size.halfSpectrum != 0)
        PlanFromWisdomOrEstimate(
            [&](unsigned flags) { return PlanRealTransforms(width, height, flags, scratch, size.halfSpectrum); }, size);
    fftwf_free(scratch);
    return IsComplete(size.plans);
}

bool PlanComplexSize(int width, int height, SizePlans& size)
{
    fftwf_complex* input = fftwf_alloc_complex(static_cast<size_t>(width) * height);
    fftwf_complex* output = fftwf_alloc_complex(static_cast<size_t>(width) * height);
    if (input != 0 && output != 0)
        PlanFromWisdomOrEstimate(
            [&](unsigned flags) { return PlanComplexTransforms(width, height, flags, input, output); }, size);
    fftwf_free(input);
    fftwf_free(output);
    return IsComplete(size.plans);
}

// The shared plans of a size, made on its first request; null when FFTW cannot plan or memory runs out.
SizePlans* PlansFor(int tag, int width, int height)
{
    SizePlans* found = ProcessPlans().Find(tag, width, height);
    if (found != 0)
        return found;
    SizePlans made = {{0, 0}, false, 0, 0, 0};
    const bool planned = tag == realSpecTag ? PlanRealSize(width, height, made) : PlanComplexSize(width, height, made);
    if (!planned)
    {
        ReleaseSizePlans(made);
        return 0;
    }
    return ProcessPlans().Insert(tag, width, height, made);
}

// A staging area of at least bytes, kept with the size's plans; null when memory runs out.
float* StagingOf(SizePlans& size, size_t bytes)
{
    if (size.stagingBytes < bytes)
    {
        fftwf_free(size.staging);
        size.staging = static_cast<float*>(fftwf_malloc(bytes));
        size.stagingBytes = size.staging != 0 ? bytes : 0;
    }
    return size.staging;
}
} // namespace

struct TransformSpec
{
    int tag;
    int width;
    int height;
    float inverseScale; // 1, or 1 / (width x height) with IPP_FFT_DIV_INV_BY_N
    SizePlans* size;
};

struct IppiFFTSpec_R_32f : TransformSpec
{
};

struct IppiFFTSpec_C_32fc : TransformSpec
{
};

namespace
{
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

// An FFT setup of the requested size and scaling, not yet tied to its plans.
template <class Spec>
IppStatus CreateSpec(Spec** created, int tag, int orderX, int orderY, int flag, int minOrder)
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

template <class Spec>
IppStatus InitAlloc(Spec** pFFTSpec, int tag, int orderX, int orderY, int flag, int minOrder)
{
    if (pFFTSpec == 0)
        return ippStsNullPtrErr;
    Spec* spec = 0;
    const IppStatus status = CreateSpec(&spec, tag, orderX, orderY, flag, minOrder);
    if (status != ippStsNoErr)
        return status;
    spec->size = PlansFor(tag, spec->width, spec->height);
    if (spec->size == 0)
    {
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

template <class Spec>
IppStatus GetBufSize(const Spec* spec, int tag, int* pSize)
{
    if (pSize == 0)
        return ippStsNullPtrErr;
    const IppStatus status = CheckSpec(spec, tag);
    if (status == ippStsNoErr)
        *pSize = workBufferSize;
    return status;
}

template <class Spec>
IppStatus Free(Spec* spec, int tag)
{
    const IppStatus status = CheckSpec(spec, tag);
    if (status != ippStsNoErr)
        return status;
    delete spec; // the plans stay with the process, for the next FFT setup of the size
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

// A real transform's geometry and the staging plane for arrays FFTW cannot use directly.
struct RealWork
{
    explicit RealWork(const TransformSpec* spec)
        : width(spec->width), height(spec->height), rowBytes(width * static_cast<int>(sizeof(Ipp32f))),
          size(*spec->size)
    {
    }
    float* Staging() const { return StagingOf(size, static_cast<size_t>(rowBytes) * height); }
    int width, height, rowBytes;
    SizePlans& size;
};

IppStatus TransformRealToPacked(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                const IppiFFTSpec_R_32f* spec, Ipp8u* pBuffer)
{
    const IppStatus status =
        CheckTransformArguments(pSrc, srcStep, pDst, dstStep, spec, realSpecTag, pBuffer, sizeof(Ipp32f));
    if (status != ippStsNoErr)
        return status;
    const RealWork work(spec);
    float* input = const_cast<float*>(pSrc);
    if (!IsUsableInPlace(pSrc, srcStep, work.rowBytes))
    {
        input = work.Staging();
        if (input == 0)
            return ippStsMemAllocErr;
        CopyRows(pSrc, srcStep, input, work.rowBytes, work.rowBytes, work.height);
    }
    // r2c leaves its input untouched, so the caller's image survives.
    fftwf_execute_dft_r2c(work.size.plans.forward, input, work.size.halfSpectrum);
    PackHalfSpectrum(reinterpret_cast<const Ipp32fc*>(work.size.halfSpectrum), work.width, work.height, pDst, dstStep);
    return ippStsNoErr;
}

IppStatus TransformPackedToReal(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                const IppiFFTSpec_R_32f* spec, Ipp8u* pBuffer)
{
    const IppStatus status =
        CheckTransformArguments(pSrc, srcStep, pDst, dstStep, spec, realSpecTag, pBuffer, sizeof(Ipp32f));
    if (status != ippStsNoErr)
        return status;
    const RealWork work(spec);
    const bool direct = IsUsableInPlace(pDst, dstStep, work.rowBytes);
    float* output = direct ? pDst : work.Staging();
    if (output == 0)
        return ippStsMemAllocErr;
    // The scaling of IPP_FFT_DIV_INV_BY_N rides on the unpacking pass, which touches every coefficient anyway.
    UnpackHalfSpectrum(pSrc, srcStep, work.width, work.height, spec->inverseScale,
                       reinterpret_cast<Ipp32fc*>(work.size.halfSpectrum));
    // c2r overwrites the half spectrum, which is the size's scratch.
    fftwf_execute_dft_c2r(work.size.plans.inverse, work.size.halfSpectrum, output);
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
    const size_t planeBytes = static_cast<size_t>(rowBytes) * h;
    // The plans are out of place, so the same array on both sides is staged like a misaligned one.
    const bool stageInput = !IsUsableInPlace(pSrc, srcStep, rowBytes) || pSrc == pDst;
    const bool direct = IsUsableInPlace(pDst, dstStep, rowBytes);
    Ipp8u* staging = 0;
    if (stageInput || !direct)
    {
        staging = reinterpret_cast<Ipp8u*>(StagingOf(*spec->size, 2 * planeBytes));
        if (staging == 0)
            return ippStsMemAllocErr;
    }
    fftwf_complex* input = reinterpret_cast<fftwf_complex*>(const_cast<Ipp32fc*>(pSrc));
    if (stageInput)
    {
        input = reinterpret_cast<fftwf_complex*>(staging);
        CopyRows(pSrc, srcStep, input, rowBytes, rowBytes, h);
    }
    fftwf_complex* output =
        direct ? reinterpret_cast<fftwf_complex*>(pDst) : reinterpret_cast<fftwf_complex*>(staging + planeBytes);
    fftwf_execute_dft(inverse ? spec->size->plans.inverse : spec->size->plans.forward, input, output);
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
                                 IppHintAlgorithm /*hint: plans come from wisdom or FFTW's estimate*/)
{
    return InitAlloc(pFFTSpec, realSpecTag, orderX, orderY, flag, 1 /*the packed layout pairs columns*/);
}

IppStatus ippiFFTInitAlloc_C_32fc(IppiFFTSpec_C_32fc** pFFTSpec, int orderX, int orderY, int flag,
                                  IppHintAlgorithm /*hint: plans come from wisdom or FFTW's estimate*/)
{
    return InitAlloc(pFFTSpec, complexSpecTag, orderX, orderY, flag, 0);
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

int ippiFFTPlannedFromWisdom_R_32f(const IppiFFTSpec_R_32f* pFFTSpec)
{
    return CheckSpec(pFFTSpec, realSpecTag) == ippStsNoErr && pFFTSpec->size->fromWisdom ? 1 : 0;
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
