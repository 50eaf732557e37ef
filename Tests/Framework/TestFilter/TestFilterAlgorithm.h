#ifndef TESTFILTERALGORITHM_H
#define TESTFILTERALGORITHM_H

#include "XPSAlgorithm.h"

// Inverts the filter rectangle in one piece (8- and 16-bit samples), after raising the
// failure that the test options ask for.
class TestFilterAlgorithm : public XPSAlgorithm
{
public:
    void Run(XSelfDescriber& parameters) override;
    boost::shared_ptr<XSelfDescriber> CreateParameters(XPersistantDataReader* reader) override;
    // Inverts the map in place when the parameters say so.
    void ProcessTile(XPSPixelMap& map, int level, XSelfDescriber& parameters, bool preview) override;
    // One tile: the filter rectangle.
    XPSTileLayout GetTileSize(const XMathRect& filterRect, XSelfDescriber& parameters) override;
};

// Raises the failure named by the option text (nothing for an empty text).
void RaiseTestFailure(const std::string& failure);

#endif
