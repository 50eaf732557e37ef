// Speed of the shadow-repair deliverable through the stand-in host on the photograph named on the
// command line, with the default settings, as a Start without a dialog runs it.
#include <cstdio>

#include <windows.h>

#include "FilterRunTiming.h"
#include "HostCodes.h"
#include "WIntelPackingKind.h"

int main(int argc, char** argv)
{
    const std::unique_ptr<HostDocument> document = ReadBenchmarkImage(argc, argv);
    if (!document)
        return 2;
    // The settings of an earlier run would change the tile size: use the defaults.
    RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Pellucine\\Wendlemoore");
    const FilterRunTiming timing = TimeFilterStarts(WENDLEMOORE_PLUGIN, *document);
    PrintFilterRunTiming("Wendlemoore, default settings", *document, timing);
    std::printf("processor packing kind %ld: %s\n", IntelPackingKind(),
                IntelPackingKind() == 2 ? "primitives" : "plain loops");
    return timing.result == kPSNoErr ? 0 : 1;
}
