#ifndef XBRINDLEMARALGORITHM_H
#define XBRINDLEMARALGORITHM_H

#include "XPSAlgorithmThatUsesAnOTF.h"
#include "XRasterBuffer.h"

class XParametersThatCanProvideOTFInformation;

// The focus repair, tile by tile: the grey plane or luminance of each FFT tile is deconvolved with the
// Richardson-Lucy filter of the lens model and kept (the deblur cache), then blended with the original
// through a soft mask of the original's strong edges and written into the tile. The cache lives as long as
// the algorithm, so a change of the threshold alone, or a second preview of the same region, costs only the
// mask, the blend and the write-back. It serves only the FFT tile it was made for, at its level and with the
// same OTF: a final run after the dialog gives what a run without it gives.
class XBrindlemarAlgorithm : public XPSAlgorithmThatUsesAnOTF
{
public:
    XBrindlemarAlgorithm();
    ~XBrindlemarAlgorithm() override;

    // The saved XBrindlemarParameters, or the defaults when nothing is saved.
    boost::shared_ptr<XSelfDescriber> CreateParameters(XPersistantDataReader* reader) override;

    // Writes the repaired image into the map's region at `level` (0 or below; a positive level fails an
    // assertion) from the deconvolution of `tileRect` at `filterLevel` (the level itself, or coarser for
    // previews: each deconvolved sample then fills a block of the output). Parameters other than
    // XBrindlemarParameters throw std::bad_cast.
    void ProcessWithFilter(XPSPixelMap& map, int level, int filterLevel, const XMathRect& tileRect,
                           XParametersThatCanProvideOTFInformation& parameters) override;

    // A Richardson-Lucy XDeblurFilter on the OTF.
    boost::shared_ptr<XFilterThatUsesAnOTF> CreateFilter(const OTFBuffer& otf) override;

private:
    bool IsCacheValid(XParametersThatCanProvideOTFInformation& parameters, int filterLevel,
                      const XMathRect& tileRect) const;
    void RebuildCache(XParametersThatCanProvideOTFInformation& parameters, int filterLevel, const XMathRect& tileRect);

    XRasterBuffer<2, float> cachePlane;
    int cacheLevel;
};

#endif
