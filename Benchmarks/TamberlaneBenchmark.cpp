// Speed of the noise-reduction deliverable through the stand-in host on the photograph named on
// the command line, with both strengths set, as a Start without a dialog runs it on saved settings.
#include <string>

#include <windows.h>

#include "FilterRunTiming.h"
#include "HostCodes.h"

namespace
{
const char* const kSettingsKey = "SOFTWARE\\Pellucine\\Tamberlane";

void SaveStrengths(const std::string& luminanceNoise, const std::string& colourNoise)
{
    HKEY key = 0;
    RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, 0, 0, KEY_WRITE, 0, &key, 0);
    RegSetValueExA(key, "0", 0, REG_SZ, reinterpret_cast<const BYTE*>(luminanceNoise.c_str()),
                   DWORD(luminanceNoise.size() + 1));
    RegSetValueExA(key, "1", 0, REG_SZ, reinterpret_cast<const BYTE*>(colourNoise.c_str()),
                   DWORD(colourNoise.size() + 1));
    RegCloseKey(key);
}
} // namespace

int main(int argc, char** argv)
{
    const std::unique_ptr<HostDocument> document = ReadBenchmarkImage(argc, argv);
    if (!document)
        return 2;
    SaveStrengths("0.1", "0.5");
    const FilterRunTiming timing = TimeFilterStarts(TAMBERLANE_PLUGIN, *document);
    RegDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    PrintFilterRunTiming("Tamberlane, luminance noise 0.1, colour noise 0.5", *document, timing);
    return timing.result == kPSNoErr ? 0 : 1;
}
