/*
 * Holds one acquisition of a named host suite. Acquire fetches it through the current basic suite
 * and records the error code, Release returns it only if it is held, and the destructor releases
 * it.
 */
#include "XPSSuiteHolder.h"

#include "HostCodes.h"
#include "XOSErrException.h"
#include "XPSFilterRecordLock.h"

XPSSuiteHolder::XPSSuiteHolder(const char* name, std::int32_t version)
    : suite(0), version(version), name(name), error(kSPNoError)
{
}

XPSSuiteHolder::~XPSSuiteHolder()
{
    Release();
}

void XPSSuiteHolder::Acquire()
{
    SPBasicSuite* const basicSuite = XPSFilterRecordLock::GetBasicSuite();
    // A missing basic suite is recorded as kSPBadParameterError and thrown like a host refusal.
    error = basicSuite ? basicSuite->AcquireSuite(name, version, &suite) : kSPBadParameterError;
    if (error != kSPNoError)
        XTHROW_WITH_FILE_AND_LINE(XOSErrException(error));
}

void XPSSuiteHolder::Release()
{
    SPBasicSuite* const basicSuite = XPSFilterRecordLock::GetBasicSuite();
    if (suite && name && basicSuite)
    {
        basicSuite->ReleaseSuite(name, version);
        // Cleared so that a later Release, or the destructor, does nothing.
        suite = 0;
    }
}

const void* XPSSuiteHolder::GetSuite() const
{
    return suite;
}

PSSPErr XPSSuiteHolder::GetError() const
{
    return error;
}
