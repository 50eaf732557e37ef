#ifndef XPSSUITEHOLDER_H
#define XPSSUITEHOLDER_H

#include <cstdint>

#include "HostTypes.h"

// One use of a host suite, acquired through the basic suite of the current call and
// released again when the holder goes out of scope.
class XPSSuiteHolder
{
public:
    XPSSuiteHolder(const char* name, std::int32_t version);
    ~XPSSuiteHolder();

    // Acquires the suite. Without a basic suite, or when the host refuses, throws
    // XOSErrException with the error code ('Parm' when there is no basic suite).
    void Acquire();
    void Release();

    const void* GetSuite() const;
    PSSPErr GetError() const;

private:
    XPSSuiteHolder(const XPSSuiteHolder&);
    XPSSuiteHolder& operator=(const XPSSuiteHolder&);

    const void* suite;
    std::int32_t version;
    const char* name;
    PSSPErr error;
};

#endif
