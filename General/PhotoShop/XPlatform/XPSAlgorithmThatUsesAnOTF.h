#ifndef XPSALGORITHMTHATUSESANOTF_H
#define XPSALGORITHMTHATUSESANOTF_H

#include <boost/shared_ptr.hpp>

#include "OTFTileSize.h"
#include "XFrequencyHermetian.h"
#include "XLockedFourierTypeBuffer.h"
#include "XPSAlgorithm.h"

class XFilterThatUsesAnOTF;
class XOTFParameters;
class XParametersThatCanProvideOTFInformation;

// The level at which a preview of region (at `level`) is processed so that the region with the blur's context
// around it fits one 256 x 256 FFT: `level`, lowered by as many halvings as the grown region needs. `parameters`
// are the OTF parameters at `level`; an extent that is not finite fails an assertion.
int PreviewProcessingLevel(const XMathRect& region, int level, const XOTFParameters& parameters);

// The part of an algorithm that every OTF-based product shares: square output tiles sized from the blur's extent,
// each embedded in an FFT tile with the blur's context around it; previews mapped to a coarser processing level
// so that they always fit one 256 x 256 FFT; and a cache of one filter, rebuilt when the FFT size or the OTF
// parameters (by XOTFParameters::IsSameAs) change. The product does the work of each tile in ProcessWithFilter
// and supplies its filter in CreateFilter.
class XPSAlgorithmThatUsesAnOTF : public XPSAlgorithm
{
public:
    typedef XFFT::XLockedFourierTypeBuffer<XFFT::XFrequencyHermitian<2>> OTFBuffer;

    XPSAlgorithmThatUsesAnOTF();
    ~XPSAlgorithmThatUsesAnOTF() override;

    // Works out the processing level and the FFT rectangle of the map's region and hands them to
    // ProcessWithFilter. A level above 0 fails an assertion; an empty region does nothing. The parameters must be
    // XParametersThatCanProvideOTFInformation (std::bad_cast otherwise).
    void ProcessTile(XPSPixelMap& map, int level, XSelfDescriber& parameters, bool preview) override;

    // Square tiles of the core c = OTFTileSize - margin at the level-0 OTF parameters, anchored at the filter
    // rectangle's corner. The parameters must be XParametersThatCanProvideOTFInformation (std::bad_cast otherwise).
    XPSTileLayout GetTileSize(const XMathRect& filterRect, XSelfDescriber& parameters) override;

    // The product's work for one tile: the output map at `level`, processed at `processingLevel` over the
    // S x S FFT rectangle (at the processing level) that covers the region with the blur's context.
    virtual void ProcessWithFilter(XPSPixelMap& map, int level, int processingLevel, const XMathRect& fftRect,
                                   XParametersThatCanProvideOTFInformation& parameters) = 0;
    // The product's filter for an OTF sampled by BuildOTF.
    virtual boost::shared_ptr<XFilterThatUsesAnOTF> CreateFilter(const OTFBuffer& otf) = 0;
    // Called on a new filter right after CreateFilter; does nothing here.
    virtual void PrepareFilter(const XOTFParameters& parameters, const XMathRect& fftRect);

    // Builds the cached filter anew unless it fits (IsCachedFilterValid).
    void EnsureFilterForRect(const boost::shared_ptr<XOTFParameters>& parameters, const XMathRect& fftRect);
    // Whether the cached filter has the rectangle's size and was built from OTF parameters that are the same as
    // these (XOTFParameters::IsSameAs).
    bool IsCachedFilterValid(const XOTFParameters& parameters, const XMathRect& fftRect) const;
    // Samples the OTF of the parameters at the rectangle's size, makes the product's filter of it and caches the
    // filter with the parameters it was built from.
    void BuildFilterForSize(const boost::shared_ptr<XOTFParameters>& parameters, const XMathRect& fftRect);

protected:
    // The cached filter (empty before the first build).
    const boost::shared_ptr<XFilterThatUsesAnOTF>& GetCachedFilter() const;
    // The parameter copy the product keeps with its own cache of results; the base never reads it.
    const boost::shared_ptr<XParametersThatCanProvideOTFInformation>& GetCachedParameters() const;
    void SetCachedParameters(const boost::shared_ptr<XParametersThatCanProvideOTFInformation>& parameters);

private:
    boost::shared_ptr<XParametersThatCanProvideOTFInformation> cachedParameters;
    boost::shared_ptr<XFilterThatUsesAnOTF> cachedFilter;
    // What the cached filter was built from: a filter is reused only for the same OTF, whichever level asked.
    boost::shared_ptr<XOTFParameters> cachedFilterOTFParameters;
};

#endif
