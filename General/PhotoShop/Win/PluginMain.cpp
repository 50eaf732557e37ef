// The surface the host and Windows see of a filter: the entry point PluginMain and the
// DLL notification hook with its load log. Both only forward; the work is in XPSPlugin.

#include <cstdio>
#include <ctime>

#include <windows.h>

#include "HostCodes.h"
#include "PluginEntry.h"
#include "XPSFilterRecordLock.h"
#include "XPSPlugin.h"
#include "XPSPluginInstance.h"

namespace
{
const char* const kLoadLogPath = "C:\\LoadLogTextFormat.txt";

const char* NotificationName(DWORD reason)
{
    static const char* const names[] = {"DLL_PROCESS_DETACH", "DLL_PROCESS_ATTACH", "DLL_THREAD_ATTACH",
                                        "DLL_THREAD_DETACH", "DLL_PROCESS_VERIFIER"};
    return reason < sizeof(names) / sizeof(names[0]) ? names[reason] : "unknown notification";
}

// Best effort: a log that cannot be opened is skipped without a word.
void AppendToLoadLog(DWORD reason)
{
    FILE* const log = std::fopen(kLoadLogPath, "a+");
    if (!log)
        return;
    const std::time_t now = std::time(0);
    // The C library's local-time text ends with a line break: one entry, one line.
    std::fprintf(log, "%s DllMain: %s", NotificationName(reason), std::ctime(&now));
    std::fclose(log);
}

// A call the lock refused (nested, or without a record) or whose plug-in object could
// not be created; reported through the plug-in when it exists.
void ReportCallFailedBeforeDispatch()
{
    try
    {
        GetPlugin().ReportCurrentException();
    }
    catch (...)
    {
    }
}
}

extern "C" void PS_PLUGIN_ENTRY PluginMain(int16_t selector, void* record, intptr_t* data, int16_t* result)
{
    *result = kPSNoErr;
    try
    {
        XPSFilterRecordLock lock(record, selector);
        GetPlugin().Dispatch(selector, data, result);
    }
    catch (...)
    {
        *result = kPSReportedFailure;
        ReportCallFailedBeforeDispatch();
    }
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    AppendToLoadLog(reason);
    SetPluginInstance(instance);
    return TRUE;
}
