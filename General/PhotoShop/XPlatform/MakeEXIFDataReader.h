#ifndef MAKEEXIFDATAREADER_H
#define MAKEEXIFDATAREADER_H

#include <boost/shared_ptr.hpp>

#include "XDataReader.h"

// A reader over the document's EXIF block, empty when the host gives no block.
// Host errors pass through as XOSErrException (ReadDocumentEXIF).
boost::shared_ptr<XDataReader> MakeEXIFDataReader();

#endif
