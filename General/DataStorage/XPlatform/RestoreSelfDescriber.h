#ifndef RESTORESELFDESCRIBER_H
#define RESTORESELFDESCRIBER_H

#include <boost/shared_ptr.hpp>

#include "XPersistantDataReader.h"
#include "XSelfDescriber.h"

// Brings saved parameters back: the object built from what the reader finds
// under the keys and types of the defaults' description, or a copy of the
// defaults when there is no reader or nothing is stored. Storage and
// data-holder errors pass through.
boost::shared_ptr<XSelfDescriber> RestoreSelfDescriber(const XSelfDescriber& defaults, XPersistantDataReader* reader);

#endif
