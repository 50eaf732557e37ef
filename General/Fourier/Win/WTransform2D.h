#ifndef WTRANSFORM2D_H
#define WTRANSFORM2D_H

#include "IppiFFTSpecHolder.h"
#include "XFourierTransform.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <utility>

namespace XFFT2D
{
// The transform object over the primitives' FFTs. It keeps one specification per size and kind for its whole
// life (making one plans the transform, which is expensive), allocates each call's work buffer anew, never
// scales, and turns every status other than success into WIntelException.
class WFourierTransform : public XFFT::XFourierTransform<2>
{
public:
    void ForwardComplexRaw(XFFT::XComplexView source, XFFT::XComplexView destination) override;
    void ForwardRealRaw(XFFT::XSpatialReal<2> source, XFFT::XFrequencyHermitian<2> destination) override;
    XFFT::XComplexView ForwardComplexInPlaceRaw(XFFT::XComplexView view) override;
    XFFT::XFrequencyHermitian<2> ForwardRealInPlaceRaw(XFFT::XSpatialReal<2> view) override;
    void InverseComplexRaw(XFFT::XComplexView source, XFFT::XComplexView destination) override;
    void InverseRealRaw(XFFT::XFrequencyHermitian<2> source, XFFT::XSpatialReal<2> destination) override;
    XFFT::XComplexView InverseComplexInPlaceRaw(XFFT::XComplexView view) override;
    XFFT::XSpatialReal<2> InverseRealInPlaceRaw(XFFT::XFrequencyHermitian<2> view) override;

    // 1.0: the forward transform is not scaled.
    float ForwardScaleFactor(XFFT::XSpatialReal<2> view) const override;
    // 1 / (width x height) of the view.
    float InverseScaleFactor(XFFT::XSpatialReal<2> view) const override;

    // The cached specification of a size, made on first request; sizes must be powers of two (an assertion).
    boost::shared_ptr<IppiFFTSpecInit> GetRealSpec(int width, int height);
    boost::shared_ptr<IppiFFTComplexSpec> GetComplexSpec(int width, int height);

private:
    typedef std::pair<int, int> Size; // width, then height
    std::map<Size, boost::shared_ptr<IppiFFTSpecInit>> realSpecs;
    std::map<Size, boost::shared_ptr<IppiFFTComplexSpec>> complexSpecs;
};
} // namespace XFFT2D

#endif
