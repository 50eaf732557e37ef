#ifndef XCORVALENZEALGORITHM_H
#define XCORVALENZEALGORITHM_H

#include <boost/random/linear_congruential.hpp>
#include <boost/random/uniform_01.hpp>

#include "XNormalDistribution.h"
#include "XPSAlgorithmThatUsesAnOTF.h"
#include "XRasterBuffer.h"

class XBrindlemarParameters;

// The blur synthesis, tile by tile: every plane of each FFT tile is blurred with the lens model's OTF,
// then Gaussian noise of the Noise amount is added to the luminance, so that the blurred area keeps a
// photographic grain. The noise comes from one raster of Gaussian values that is made again only when
// the tile's size or the Noise amount changes: every tile of one size receives the same noise.
class XCorvalenzeAlgorithm : public XPSAlgorithmThatUsesAnOTF
{
public:
    // Noise amounts at or below this (and NaN) add no noise.
    static const float kLeastNoise;

    // The random engine is seeded with the calendar time in seconds.
    XCorvalenzeAlgorithm();
    ~XCorvalenzeAlgorithm() override;

    // The saved XBrindlemarParameters (Blur the amount, Noise the second amount), or the defaults.
    boost::shared_ptr<XSelfDescriber> CreateParameters(XPersistantDataReader* reader) override;

    // Writes the blurred image into the map's region at `level` (0 or below; a positive level fails an
    // assertion) from the FFT rectangle `fftRect` at `filterLevel`, then adds the noise. Parameters of
    // another class throw std::bad_cast.
    void ProcessWithFilter(XPSPixelMap& map, int level, int filterLevel, const XMathRect& fftRect,
                           XParametersThatCanProvideOTFInformation& parameters) override;

    // An XBlurFilter on the OTF.
    boost::shared_ptr<XFilterThatUsesAnOTF> CreateFilter(const OTFBuffer& otf) override;

    // The raster the noise is taken from (empty before the first tile).
    const XRasterBuffer<2, float>& GetNoiseRaster() const;

private:
    // The rectangle the noise raster must have for a tile: the FFT rectangle, or the region when the region
    // holds more pixels (a preview region at a coarser processing level), so that the region never reads
    // past the raster.
    static XMathRect NoiseRasterRect(const XMathRect& fftRect, const XMathRect& region);
    bool IsNoiseRasterValid(const XMathRect& rect, float noise) const;
    void RebuildNoiseRaster(const XMathRect& rect, float noise);
    void BlurPlanes(const XPSPixelMap& map, int level, int filterLevel, const XMathRect& fftRect);
    void AddNoise(const XPSPixelMap& map);

    XRasterBuffer<2, float> noiseRaster;
    boost::minstd_rand engine;
    boost::uniform_01<boost::minstd_rand, float> uniform;
    XNormalDistribution gaussian;
    float noiseAmount;
};

#endif
