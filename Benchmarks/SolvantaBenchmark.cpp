// Speed of the blur-synthesis deliverable through the stand-in host: a 12-megapixel 8-bit RGB image
// (4000 x 3000) blurred with the default settings (Blur 3.25, Noise 0.0204, no EXIF data), as a Start
// without a dialog runs it. Prints megapixels per second of the whole Start.
#include <cstdint>
#include <cstdio>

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
    const FilterRunTiming run = TimeFilterRun(SOLVANTA_PLUGIN, document);

    const double megapixels = double(kWidth) * kHeight / 1e6;
    std::printf("Solvanta, %d x %d 8-bit RGB (%.1f megapixels), default settings: result %d\n", kWidth, kHeight,
                megapixels, int(run.result));
    std::printf("%.2f s, %.2f megapixels per second\n", run.seconds, run.MegapixelsPerSecond(document));
    return run.result == kPSNoErr ? 0 : 1;
}
