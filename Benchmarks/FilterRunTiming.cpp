#include "FilterRunTiming.h"

#include <windows.h>

#include "FilterHost.h"
#include "PluginModule.h"

FilterRunTiming TimeFilterRun(const char* pluginPath, HostDocument& document)
{
    PluginModule plugin(pluginPath);
    FilterHost host(plugin, document);
    // The strict host's checks cost time that no editor spends.
    HostRunOptions options;
    options.strict = false;
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    const PSOSErr result = host.Run(options);
    QueryPerformanceCounter(&end);
    return FilterRunTiming{result, double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart)};
}
