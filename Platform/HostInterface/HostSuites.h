#ifndef HOSTSUITES_H
#define HOSTSUITES_H

#include "HostCallingConventions.h"
#include "HostTypes.h"

// The host's basic suite: the door to every other suite the host offers.
struct SPBasicSuite
{
    // Gives the suite of that name and version in *suite, or an error code.
    PSSPErr(PS_HOST_API* AcquireSuite)(const char* name, int32_t version, const void** suite);
    // Gives back one acquisition of the suite.
    PSSPErr(PS_HOST_API* ReleaseSuite)(const char* name, int32_t version);
    PSBoolean(PS_HOST_API* IsEqual)(const char* token1, const char* token2);
    PSSPErr(PS_HOST_API* AllocateBlock)(size_t size, void** block);
    PSSPErr(PS_HOST_API* FreeBlock)(void* block);
    PSSPErr(PS_HOST_API* ReallocateBlock)(void* block, size_t newSize, void** newBlock);
    PSSPErr(PS_HOST_API* Undefined)(void);
};

// The one suite the filters acquire, version 4: its fourth function opens a web address in the
// user's browser. The first three (lists of files, folders and browsers) are never called by the
// filters and are not offered by this host.
constexpr const char* kPSGetFileListSuiteName = "Photoshop GetFileList Suite for Plug-ins";
constexpr int32_t kPSGetFileListSuiteVersion4 = 4;

typedef PSSPErr(PS_HOST_API* PSUnusedSuiteProc)(void);
typedef PSSPErr(PS_HOST_API* PSBrowseUrlProc)(const char* url);

struct PSGetFileListSuite4
{
    PSUnusedSuiteProc getFileList;
    PSUnusedSuiteProc getFolderList;
    PSUnusedSuiteProc getBrowserNameList;
    PSBrowseUrlProc browseUrl;
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(PSGetFileListSuite4, browseUrl) == 12, "the URL function is the fourth");
static_assert(offsetof(SPBasicSuite, ReleaseSuite) == 4, "basic suite layout");
#endif

#endif
