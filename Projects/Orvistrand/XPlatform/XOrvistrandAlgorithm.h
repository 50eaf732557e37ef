#ifndef XORVISTRANDALGORITHM_H
#define XORVISTRANDALGORITHM_H

#include <boost/scoped_ptr.hpp>

#include "XHomomorphicFilter.h"
#include "XPSAlgorithm.h"

class XWendlemooreParameters;

// The shadow repair of the image's brightness, tile by tile: each tile of the
// filter rectangle is filtered by the homomorphic filter from the 512 x 512
// window centred on it, so the tiles are as much smaller than the window as the
// filter's reach (about 1.5 radii on every side) requires.
class XOrvistrandAlgorithm : public XPSAlgorithm
{
public:
    XOrvistrandAlgorithm();
    ~XOrvistrandAlgorithm() override;

    // The saved XWendlemooreParameters, or the defaults when nothing is saved.
    boost::shared_ptr<XSelfDescriber> CreateParameters(XPersistantDataReader* reader) override;

    // Writes the filtered image into the map's rectangle at a level (0 or below;
    // a positive level fails an assertion): the input copied in the map's mode,
    // then the grey plane or, for RGB, each pixel's brightness replaced.
    void ProcessTile(XPSPixelMap& map, int level, XSelfDescriber& parameters, bool preview) override;

    // Square tiles of 512 - trunc(3 x radius) pixels anchored at the filter
    // rectangle's corner.
    XPSTileLayout GetTileSize(const XMathRect& filterRect, XSelfDescriber& parameters) override;

private:
    boost::scoped_ptr<XHomomorphicFilter> filter;
};

#endif
