#ifndef XTAMBERLANEALGORITHM_H
#define XTAMBERLANEALGORITHM_H

#include <vector>

#include <boost/shared_ptr.hpp>

#include "XMathVector.h"
#include "XNoisePair.h"
#include "XPSAlgorithm.h"
#include "XSpaceSupplier.h"

// The noise reduction of one Start: it fills each tile (or preview) with the
// output of a wavelet pyramid over the host's input image at the tile's level.
// Pyramids are built on first use, one per image type and level, and kept for
// the algorithm's life, so neighbouring tiles and repeated previews reuse the
// buffered forward transforms. The strengths reach the pyramids through the
// working noise pair, copied from the parameters at every tile, so a change of
// strength rebuilds nothing.
class XTamberlaneAlgorithm : public XPSAlgorithm
{
public:
    typedef XMathVector<3, float> Colour;

    XTamberlaneAlgorithm();
    ~XTamberlaneAlgorithm() override;
    // The cached pyramids point at this object's working noise pair.
    XTamberlaneAlgorithm(const XTamberlaneAlgorithm&) = delete;
    XTamberlaneAlgorithm& operator=(const XTamberlaneAlgorithm&) = delete;

    // The saved strengths, or 0 and 0.
    boost::shared_ptr<XSelfDescriber> CreateParameters(XPersistantDataReader* reader) override;

    // Fills the whole map with the denoised image at the level. The map must have
    // as many planes as the host's image.
    void ProcessTile(XPSPixelMap& map, int level, XSelfDescriber& parameters, bool preview) override;

    // 400 x 400 tiles anchored at the filter rectangle's corner.
    XPSTileLayout GetTileSize(const XMathRect& filterRect, XSelfDescriber& parameters) override;

    // The pyramid of a level (0 or below), built on first use: levels down to -4
    // are denoised, lower levels are the input image unchanged.
    XSpaceSupplier<2, float>& GetGreyLevelSupplier(int level);
    XSpaceSupplier<2, Colour>& GetColourLevelSupplier(int level);

private:
    template <class T>
    void FillFromSupplier(XSpaceSupplier<2, T>& supplier, XPSPixelMap& map);

    template <class T>
    XSpaceSupplier<2, T>& GetLevelSupplier(std::vector<boost::shared_ptr<XSpaceSupplier<2, T>>>& cache, int level);

    XNoisePair workingNoise;
    // Indexed by minus the level; the colour cache goes first at destruction.
    std::vector<boost::shared_ptr<XSpaceSupplier<2, float>>> greyCache;
    std::vector<boost::shared_ptr<XSpaceSupplier<2, Colour>>> colourCache;
};

#endif
