/*
 * Wraps the document's EXIF handle in a handle data reader, or returns an empty pointer when no
 * block comes back.
 */
#include "MakeEXIFDataReader.h"

#include "XPSEXIF.h"
#include "XPSHandleDataReader.h"

boost::shared_ptr<XDataReader> MakeEXIFDataReader()
{
    const boost::shared_ptr<XPSSharedHandle> block = ReadDocumentEXIF();
    if (!block)
        return boost::shared_ptr<XDataReader>();
    return boost::shared_ptr<XDataReader>(new XPSHandleDataReader(block));
}
