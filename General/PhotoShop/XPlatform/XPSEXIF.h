#ifndef XPSEXIF_H
#define XPSEXIF_H

#include <boost/shared_ptr.hpp>

#include "XPSSharedHandle.h"

// The document's EXIF block, asked of the host as its 'EXIF' property (index 0) under
// the record's host signature ('8BIM' when the record gives none). Both work on the
// filter record of the call in progress.

// Whether the host answers the request without error. Any failure on the way (no
// filter record, no property procedures, a host error) answers false; a block the
// host hands over is released again.
bool HostProvidesEXIF();

// The block as a shared host handle, empty when the host has none for the document.
// A host error throws XOSErrException with the host's code.
boost::shared_ptr<XPSSharedHandle> ReadDocumentEXIF();

#endif
