#ifndef XPSALGORITHM_H
#define XPSALGORITHM_H

#include <boost/shared_ptr.hpp>

#include "XMathRect.h"

struct XPSPixelMap;
struct XPSTileLayout;
class XPersistantDataReader;
class XSelfDescriber;

// The image processing of a product. The plug-in creates one per Start, builds the
// parameters through CreateParameters and calls Run, which walks the host's filter
// rectangle in tiles and hands each tile to ProcessTile. The filter dialog calls
// ProcessPreview for its result pane. Level 0 is the image's own resolution, level -n
// the image reduced by 2^n.
class XPSAlgorithm
{
public:
    virtual ~XPSAlgorithm();

    // Processes a reduced-resolution pixel map and merges it with the unfiltered image
    // through the host's selection.
    virtual void ProcessPreview(XPSPixelMap& map, int level, XSelfDescriber& parameters, bool preview);

    // Processes the host's filter rectangle tile by tile, advancing the host's progress
    // bar; the user's cancel arrives as the quiet XPSException.
    virtual void Run(XSelfDescriber& parameters);

    // The product's parameters: its defaults, restored from the reader when it holds
    // saved values (null reader: the defaults).
    virtual boost::shared_ptr<XSelfDescriber> CreateParameters(XPersistantDataReader* reader) = 0;

    // Fills the map's rectangle with the filtered result.
    virtual void ProcessTile(XPSPixelMap& map, int level, XSelfDescriber& parameters, bool preview) = 0;

    // Restores the unfiltered pixels where the host's selection excludes them.
    virtual void MergeWithUnfiltered(XPSPixelMap& map, int level);

    // The tile grid for the filter rectangle.
    virtual XPSTileLayout GetTileSize(const XMathRect& filterRect, XSelfDescriber& parameters) = 0;
};

#endif
