/*
 * The defaults' description tells the reader which keys and types to load; no reader or no loaded
 * holder yields a clone.
 */
#include "RestoreSelfDescriber.h"

#include "XDataHolder.h"

boost::shared_ptr<XSelfDescriber> RestoreSelfDescriber(const XSelfDescriber& defaults, XPersistantDataReader* reader)
{
    if (!reader)
        return defaults.Clone();
    const boost::shared_ptr<XDataHolder> saved = reader->LoadLike(defaults.Describe());
    if (!saved)
        return defaults.Clone();
    return defaults.CreateFromDescription(*saved);
}
