// Speed of the blur-synthesis deliverable through the stand-in host on the photograph named on the command line,
// blurred with the default settings (Blur 3.25, Noise 0.0204, no EXIF data), as a Start without a dialog runs
// it: a first and a repeated Start, with megapixels per second. The noise is seeded from the clock, so the two
// runs differ and the printed checksum is 0.
#include <windows.h>

#include "FilterRunTiming.h"
#include "HostCodes.h"

int main(int argc, char** argv)
{
    const std::unique_ptr<HostDocument> document = ReadBenchmarkImage(argc, argv);
    if (!document)
        return 2;
    // Saved settings would change the blur and the tiles: use the defaults.
    RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Pellucine\\Solvanta");
    const FilterRunTiming timing = TimeFilterStarts(SOLVANTA_PLUGIN, *document);
    PrintFilterRunTiming("Solvanta, default settings", *document, timing);
    return timing.result == kPSNoErr ? 0 : 1;
}
