#ifndef GETDOCUMENTEXIFOPTICS_H
#define GETDOCUMENTEXIFOPTICS_H

#include <boost/shared_ptr.hpp>

#include "XPixelSizeAndFStopFromEXIF.h"

// The optics of the document of the host call in progress, read from its EXIF block at
// the first request of the call and kept for the rest of it; the next call (the next
// run, perhaps on another document) reads again. Empty when the document's EXIF gives
// no f-number, and when the host offers no EXIF property at all. A host error while
// the block is read passes through (XOSErrException) and the next request reads again.
boost::shared_ptr<XPixelSizeAndFStopFromEXIF> GetDocumentEXIFOptics();

// The document's optics give both the f-number and the pixel size.
bool HasCompleteEXIFOptics();
// The document has no optics or they give no f-number.
bool EXIFLacksFNumber();

#endif
