#ifndef BUILDNOISEFILTERCHAIN_H
#define BUILDNOISEFILTERCHAIN_H

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "XNoisePair.h"
#include "XSpaceSupplierThatFloatShrinks.h"
#include "XSpaceSupplierThatLCShrinks.h"
#include "XSpaceSupplierThatSimpleBuffers.h"
#include "XSpaceSupplierThatSubSamples.h"
#include "XSpaceSupplierThatWaveletTransforms.h"

// The coarsest level of every pyramid.
const int kCoarsestNoiseLevel = -4;

// The shrink stage of each sample type.
template <class T>
struct XShrinkStageOf;

template <>
struct XShrinkStageOf<float>
{
    typedef XSpaceSupplierThatFloatShrinks Type;
};

template <>
struct XShrinkStageOf<XMathVector<3, float>>
{
    typedef XSpaceSupplierThatLCShrinks Type;
};

// The denoising pyramid of one level down to level -4, built at once:
//   source -> forward transform -> buffer -> shrink -> inverse transform,
// where the shrink stage takes its even-even samples from the next level's
// chain, whose source is the buffer sub-sampled. The buffer is shared by the
// shrink stage and the level below, so each forward transform runs once per
// buffer miss. Answers the level's output stage.
template <class T>
boost::shared_ptr<XSpaceSupplier<2, T>> BuildNoiseFilterChain(const XNoisePair* strengths,
                                                              const boost::shared_ptr<XSpaceSupplier<2, T>>& source,
                                                              int level)
{
    const boost::shared_ptr<XSpaceSupplier<2, T>> forward =
        boost::make_shared<XSpaceSupplierThatWaveletTransforms<2, T>>(source, kForwardLifting, 3u);
    const boost::shared_ptr<XSpaceSupplier<2, T>> buffer =
        boost::make_shared<XSpaceSupplierThatSimpleBuffers<2, T>>(forward);
    boost::shared_ptr<XSpaceSupplier<2, T>> coarse;
    if (level > kCoarsestNoiseLevel)
    {
        const boost::shared_ptr<XSpaceSupplier<2, T>> coarseSource =
            boost::make_shared<XSpaceSupplierThatSubSamples<2, T>>(buffer, 3u);
        coarse = BuildNoiseFilterChain<T>(strengths, coarseSource, level - 1);
    }
    const boost::shared_ptr<XSpaceSupplier<2, T>> shrink =
        boost::make_shared<typename XShrinkStageOf<T>::Type>(strengths, level, buffer, coarse);
    return boost::make_shared<XSpaceSupplierThatWaveletTransforms<2, T>>(shrink, kInverseLifting, 3u);
}

#endif
