#ifndef TESTFILTERALGORITHM_H
#define TESTFILTERALGORITHM_H

#include <string>

#include "XPSAlgorithm.h"

// Inverts the image (8- and 16-bit samples) through the framework's tiled run, in tiles of
// 256 x 256 anchored at the filter rectangle's corner, after raising the failure that the
// test options ask for.
class TestFilterAlgorithm : public XPSAlgorithm
{
public:
    // Records how often IPP's dispatch initialisation has run, then restores the saved
    // parameters.
    boost::shared_ptr<XSelfDescriber> CreateParameters(XPersistantDataReader* reader) override;
    // The tile's input, inverted when the parameters say so.
    void ProcessTile(XPSPixelMap& map, int level, XSelfDescriber& parameters, bool preview) override;
    // Raises the StartFailure option's failure first: the run asks for the layout before
    // any tile.
    XPSTileLayout GetTileSize(const XMathRect& filterRect, XSelfDescriber& parameters) override;
};

// Raises the failure named by the option text (nothing for an empty text).
void RaiseTestFailure(const std::string& failure);

#endif
