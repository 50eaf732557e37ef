/*
 * Reads the document's pixel size and f-number from its EXIF block and caches them for each host
 * call, keyed by the filter-record lock's call number. Both predicates read through this cache.
 */
#include "GetDocumentEXIFOptics.h"

#include "MakeEXIFDataReader.h"
#include "XPSEXIF.h"
#include "XPSFilterRecordLock.h"
#include "XStoksethParametersFromEXIF.h"

namespace
{
boost::shared_ptr<XPixelSizeAndFStopFromEXIF> ReadEXIFOptics()
{
    // Without host EXIF support the result is empty, and no block is read.
    if (!HostProvidesEXIF())
        return boost::shared_ptr<XPixelSizeAndFStopFromEXIF>();
    const boost::shared_ptr<XStoksethParametersFromEXIF> record = MakeStoksethParametersFromEXIF(MakeEXIFDataReader());
    return MakePixelSizeAndFStopFromEXIF(record->GetValues());
}

struct CachedOptics
{
    bool read;
    unsigned long callNumber;
    boost::shared_ptr<XPixelSizeAndFStopFromEXIF> optics;
};
}

boost::shared_ptr<XPixelSizeAndFStopFromEXIF> GetDocumentEXIFOptics()
{
    // Kept for one host call only: a process-wide copy would hand the first document's
    // f-number and pixel size to every later document.
    static CachedOptics cache = {false, 0, boost::shared_ptr<XPixelSizeAndFStopFromEXIF>()};
    const unsigned long callNumber = XPSFilterRecordLock::GetCallNumber();
    if (!cache.read || cache.callNumber != callNumber)
    {
        // Cleared before the read, so that an exception while reading leaves the cache marked
        // unread and the next request tries again.
        cache.read = false;
        cache.optics = ReadEXIFOptics();
        cache.callNumber = callNumber;
        cache.read = true;
    }
    return cache.optics;
}

bool HasCompleteEXIFOptics()
{
    const boost::shared_ptr<XPixelSizeAndFStopFromEXIF> optics = GetDocumentEXIFOptics();
    // Empty optics fail this test, while EXIFLacksFNumber counts them as lacking an f-number.
    return optics && EXIFHasFNumber(*optics) && EXIFHasPixelSize(*optics);
}

bool EXIFLacksFNumber()
{
    const boost::shared_ptr<XPixelSizeAndFStopFromEXIF> optics = GetDocumentEXIFOptics();
    return !optics || !EXIFHasFNumber(*optics);
}
