// Speed of the noise-reduction deliverable through the stand-in host: a 12-megapixel
// 8-bit RGB image (4000 x 3000) filtered with both strengths set, as a Start without a
// dialog runs it on saved settings. Prints megapixels per second of the whole Start.
#include <cstdint>
#include <cstdio>
#include <string>

#include <windows.h>

#include "FilterRunTiming.h"
#include "HostCodes.h"

namespace
{
const int kWidth = 4000;
const int kHeight = 3000;
const char* const kSettingsKey = "SOFTWARE\\Pellucine\\Tamberlane";

// Broad bands of colour with grain on every channel.
void FillPicture(HostDocument& document)
{
    std::uint32_t state = 1u;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int plane = 0; plane < 3; ++plane)
            {
                state = state * 1664525u + 1013904223u;
                const int band = 40 + 60 * ((x / 250 + y / 180 + plane) % 3);
                document.SetSample(x, y, plane, std::uint16_t(band + (state >> 26)));
            }
}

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

int main()
{
    SaveStrengths("0.1", "0.5");
    HostDocument document(kWidth, kHeight, 3, 1);
    FillPicture(document);
    const FilterRunTiming run = TimeFilterRun(TAMBERLANE_PLUGIN, document);
    RegDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);

    const double megapixels = double(kWidth) * kHeight / 1e6;
    std::printf("Tamberlane, %d x %d 8-bit RGB (%.1f megapixels), luminance noise 0.1, colour noise 0.5: result %d\n",
                kWidth, kHeight, megapixels, int(run.result));
    std::printf("%.2f s, %.2f megapixels per second\n", run.seconds, run.MegapixelsPerSecond(document));
    return run.result == kPSNoErr ? 0 : 1;
}
