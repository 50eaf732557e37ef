// Speed of the blur-synthesis deliverable through the stand-in host: a 12-megapixel 8-bit RGB image
// (4000 x 3000) blurred with the default settings (Blur 3.25, Noise 0.0204, no EXIF data), as a Start
// without a dialog runs it: a first and a repeated Start, with megapixels per second. The noise is seeded from
// the clock, so the two runs differ and the printed checksum is 0.
#include <cstdint>

#include <windows.h>

#include "FilterRunTiming.h"
#include "HostCodes.h"

namespace
{
const int kWidth = 4000;
const int kHeight = 3000;

// Sharp-edged blocks of colour, so there is something to blur.
void FillPicture(HostDocument& document)
{
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int plane = 0; plane < 3; ++plane)
                document.SetSample(x, y, plane, std::uint16_t(40 + 70 * ((x / 64 + y / 48 + plane) % 3)));
}
} // namespace

int main()
{
    RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Pellucine\\Solvanta");

    HostDocument document(kWidth, kHeight, 3, 1);
    FillPicture(document);
    const FilterRunTiming timing = TimeFilterStarts(SOLVANTA_PLUGIN, document);
    PrintFilterRunTiming("Solvanta, default settings", document, timing);
    return timing.result == kPSNoErr ? 0 : 1;
}
