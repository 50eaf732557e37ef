/*
 * Asks the host for the document's EXIF property through the filter record's property procedures.
 * GetEXIFProperty makes the raw call and takes ownership of any handle that comes back.
 * HostProvidesEXIF turns the outcome into yes or no and absorbs XException. ReadDocumentEXIF
 * throws on a host error and otherwise returns the block, which may be empty.
 */
#include "XPSEXIF.h"

#include "HostCodes.h"
#include "XAssert.h"
#include "XOSErrException.h"
#include "XPSFilterRecordLock.h"
#include "XPSSuitesForFilter.h"

namespace
{
// Asks the host for the property; the handle it gives (possibly null) is owned from
// here on, also when the answer is an error.
PSOSErr GetEXIFProperty(boost::shared_ptr<XPSSharedHandle>& block)
{
    const FilterRecord* record = XPSFilterRecordLock::GetFilterRecord();
    const uint32_t signature = record->hostSig != 0 ? record->hostSig : kPSDefaultHostSignature;
    const PSPropertyProcs* procs = XPSSuitesForFilter::GetPropertyProcs();
    XASSERT(procs->getPropertyProc != 0);
    intptr_t simpleValue = 0;
    PSHandle handle = 0;
    const PSOSErr result = procs->getPropertyProc(signature, kPSPropertyEXIF, 0, &simpleValue, &handle);
    // Wrapping the handle even on an error return keeps one the host gave from leaking.
    if (handle != 0)
        block.reset(new XPSSharedHandle(handle));
    return result;
}
}

bool HostProvidesEXIF()
{
    try
    {
        boost::shared_ptr<XPSSharedHandle> block;
        return GetEXIFProperty(block) == kPSNoErr;
    }
    catch (const XException&)
    {
        return false;
    }
}

boost::shared_ptr<XPSSharedHandle> ReadDocumentEXIF()
{
    boost::shared_ptr<XPSSharedHandle> block;
    const PSOSErr result = GetEXIFProperty(block);
    if (result != kPSNoErr)
        XTHROW_WITH_FILE_AND_LINE(XOSErrException(result));
    return block;
}
