// Speed of the shadow-repair deliverable through the stand-in host: a 12-megapixel
// 8-bit RGB image (4000 x 3000) filtered with the default settings, as a Start
// without a dialog runs it. Prints megapixels per second of the whole Start.
#include <cstdint>
#include <cstdio>

#include <windows.h>

#include "FilterRunTiming.h"
#include "HostCodes.h"
#include "WIntelPackingKind.h"

namespace
{
    const int kWidth = 4000;
    const int kHeight = 3000;

    // A dark-to-bright ramp with texture, so the filter has shadows to lift.
    void FillPicture(HostDocument& document)
    {
        std::uint32_t state = 1u;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int plane = 0; plane < 3; ++plane)
                {
                    state = state * 1664525u + 1013904223u;
                    const int ramp = 20 + 200 * x / kWidth;
                    document.SetSample(x, y, plane, std::uint16_t(ramp + (state >> 27)));
                }
    }
}

int main()
{
    // The settings of an earlier run would change the tile size: use the defaults.
    RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Pellucine\\Wendlemoore");

    HostDocument document(kWidth, kHeight, 3, 1);
    FillPicture(document);
    const FilterRunTiming run = TimeFilterRun(WENDLEMOORE_PLUGIN, document);

    const double megapixels = double(kWidth) * kHeight / 1e6;
    std::printf("Wendlemoore, %d x %d 8-bit RGB (%.1f megapixels), default settings: result %d\n", kWidth, kHeight,
                megapixels, int(run.result));
    std::printf("%.2f s, %.2f megapixels per second (processor packing kind %ld: %s)\n", run.seconds, run.MegapixelsPerSecond(document),
                IntelPackingKind(), IntelPackingKind() == 2 ? "primitives" : "plain loops");
    return run.result == kPSNoErr ? 0 : 1;
}
