/*
 * Runs the two-dimensional transforms on the ippi FFT primitives behind the process-wide transform
 * object. Each call looks up, or builds on first use, a specification keyed by width and height.
 * Real-to-packed and complex transforms keep separate maps. The call then allocates and locks a
 * work buffer of that specification's size and runs the primitive with one row step for both
 * planes. In-place forms transform into a temporary plane and copy it back, and because the
 * primitives never divide, only the inverse scale factor differs from 1.
 */
#include "WTransform2D.h"

#include "XAssert.h"
#include "XMemoryLock.h"
#include "XPowerOfTwo.h"
#include "XSharedLockableMemory.h"

#include <cstring>

namespace
{
// The process-wide transform object: built when the module loads, and freeing every cached specification when
// it unloads.
XFFT2D::WFourierTransform processTransform;

// A view's width, height and first float, whatever its kind.
struct XPlane
{
    // Takes the size and pointer of any view with width, height and data members; for a complex
    // view the width counts complex values, and RunTransform turns it into bytes with the element
    // size.
    template <class View>
    explicit XPlane(const View& view) : width(view.width), height(view.height), data(view.data)
    {
    }
    XPlane(int width, int height, float* data) : width(width), height(height), data(data) {}
    int width;
    int height;
    float* data;
};

// Compares views of different kinds, so a real image can be checked against its packed spectrum.
template <class Source, class Destination>
bool SameSize(const Source& source, const Destination& destination)
{
    return source.width == destination.width && source.height == destination.height;
}

// Returns the cached specification of the size, or builds one from the base-2 orders of the sizes:
// 256 x 128 gives orders 8 and 7.
template <class Spec>
boost::shared_ptr<Spec> CachedSpec(std::map<std::pair<int, int>, boost::shared_ptr<Spec>>& cache, int width, int height)
{
    const std::pair<int, int> size(width, height);
    const auto found = cache.find(size);
    if (found != cache.end())
        return found->second;
    XASSERT(HasAtMostOneBit(width) && HasAtMostOneBit(height));
    // Flag: no division in either direction; hint: accuracy.
    boost::shared_ptr<Spec> spec(
        new Spec(Log2OfPowerOfTwo(width), Log2OfPowerOfTwo(height), IPP_FFT_NODIV_BY_ANY, ippAlgHintAccurate));
    // The insertion is asserted to add a new entry, which holds because the lookup above found
    // none.
    XASSERT(cache.insert(std::make_pair(size, spec)).second);
    return spec;
}

// The primitive of a transform between two arrays of Element with the given specification kind.
template <class Holder, class Element>
using Primitive = IppStatus (*)(const Element*, int, Element*, int, const typename Holder::SpecType*, Ipp8u*);

// One out-of-place transform over contiguous rows, with a work buffer of the FFT setup's size for this call
// only.
template <class Holder, class Element>
void RunTransform(const Holder& spec, Primitive<Holder, Element> primitive, const XPlane& source,
                  const XPlane& destination)
{
    // The work buffer and its lock are locals, so both go out of scope when the call returns or a
    // failed status throws.
    XSharedLockableMemory work(spec.GetBufferSize());
    const XMemoryLock workLock(&work);
    // One byte step serves both planes because they share a size and have contiguous rows: width
    // 256 gives 1024 bytes for floats and 2048 for complex values.
    const int rowStep = source.width * static_cast<int>(sizeof(Element));
    CheckIntelStatus(primitive(reinterpret_cast<const Element*>(source.data), rowStep,
                               reinterpret_cast<Element*>(destination.data), rowStep, spec.Get(),
                               static_cast<Ipp8u*>(workLock.GetData())));
}

// The in-place form: the transform runs into a temporary plane, which is then copied back over the view.
template <class Holder, class Element>
void RunInPlace(const Holder& spec, Primitive<Holder, Element> primitive, const XPlane& view)
{
    // The count is in elements of the primitive's type: 512 x 512 complex values of 8 bytes give
    // 2,097,152 bytes, and the same count is copied back.
    const std::uint32_t bytes = static_cast<std::uint32_t>(view.width) * view.height * sizeof(Element);
    XSharedLockableMemory temporary(bytes);
    const XMemoryLock temporaryLock(&temporary);
    float* transformed = static_cast<float*>(temporaryLock.GetData());
    RunTransform(spec, primitive, view, XPlane(view.width, view.height, transformed));
    std::memcpy(view.data, transformed, bytes);
}
} // namespace

namespace XFFT
{
// Hands out the single object defined in this file, so every caller shares its specification
// caches.
XFourierTransform<2>& GetFourierTransform()
{
    return processTransform;
}
} // namespace XFFT

namespace XFFT2D
{
// The specification comes from the source's size, which the assertion has just tied to the
// destination's.
void WFourierTransform::ForwardRealRaw(XFFT::XSpatialReal<2> source, XFFT::XFrequencyHermitian<2> destination)
{
    XASSERT(SameSize(source, destination));
    RunTransform(*GetRealSpec(source.width, source.height), ippiFFTFwd_RToPack_32f_C1R, XPlane(source),
                 XPlane(destination));
}

void WFourierTransform::InverseRealRaw(XFFT::XFrequencyHermitian<2> source, XFFT::XSpatialReal<2> destination)
{
    XASSERT(SameSize(source, destination));
    RunTransform(*GetRealSpec(source.width, source.height), ippiFFTInv_PackToR_32f_C1R, XPlane(source),
                 XPlane(destination));
}

void WFourierTransform::ForwardComplexRaw(XFFT::XComplexView source, XFFT::XComplexView destination)
{
    XASSERT(SameSize(source, destination));
    RunTransform(*GetComplexSpec(source.width, source.height), ippiFFTFwd_CToC_32fc_C1R, XPlane(source),
                 XPlane(destination));
}

void WFourierTransform::InverseComplexRaw(XFFT::XComplexView source, XFFT::XComplexView destination)
{
    XASSERT(SameSize(source, destination));
    RunTransform(*GetComplexSpec(source.width, source.height), ippiFFTInv_CToC_32fc_C1R, XPlane(source),
                 XPlane(destination));
}

// Returns the spectrum as a Hermitian view over the image's memory; its constructor asserts both
// sizes are powers of two of at least 2.
XFFT::XFrequencyHermitian<2> WFourierTransform::ForwardRealInPlaceRaw(XFFT::XSpatialReal<2> view)
{
    RunInPlace(*GetRealSpec(view.width, view.height), ippiFFTFwd_RToPack_32f_C1R, XPlane(view));
    return XFFT::XFrequencyHermitian<2>(view.width, view.height, view.data);
}

// Spatial views have no constructor, so the result is built by aggregate initialisation over the
// same memory.
XFFT::XSpatialReal<2> WFourierTransform::InverseRealInPlaceRaw(XFFT::XFrequencyHermitian<2> view)
{
    RunInPlace(*GetRealSpec(view.width, view.height), ippiFFTInv_PackToR_32f_C1R, XPlane(view));
    const XFFT::XSpatialReal<2> spatial = {view.width, view.height, view.data};
    return spatial;
}

XFFT::XComplexView WFourierTransform::ForwardComplexInPlaceRaw(XFFT::XComplexView view)
{
    RunInPlace(*GetComplexSpec(view.width, view.height), ippiFFTFwd_CToC_32fc_C1R, XPlane(view));
    return view;
}

XFFT::XComplexView WFourierTransform::InverseComplexInPlaceRaw(XFFT::XComplexView view)
{
    RunInPlace(*GetComplexSpec(view.width, view.height), ippiFFTInv_CToC_32fc_C1R, XPlane(view));
    return view;
}

float WFourierTransform::ForwardScaleFactor(XFFT::XSpatialReal<2>) const
{
    return 1.0f;
}

// The division is done in double before narrowing: a 256 x 128 view gives 1 / 32768.
float WFourierTransform::InverseScaleFactor(XFFT::XSpatialReal<2> view) const
{
    const int count = view.width * view.height;
    return static_cast<float>(1.0 / count);
}

boost::shared_ptr<IppiFFTSpecInit> WFourierTransform::GetRealSpec(int width, int height)
{
    return CachedSpec(realSpecs, width, height);
}

boost::shared_ptr<IppiFFTComplexSpec> WFourierTransform::GetComplexSpec(int width, int height)
{
    return CachedSpec(complexSpecs, width, height);
}
} // namespace XFFT2D
