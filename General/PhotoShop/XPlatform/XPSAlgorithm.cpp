#include "XPSAlgorithm.h"

#include "XAssert.h"
#include "XPSForEachBandOutside.h"
#include "XPSGetStuffFromFilterRecord.h"
#include "XPSInputImageLock.h"
#include "XPSOutputImageLock.h"
#include "XPSPixelMapFunctions.h"
#include "XPSProgressBar.h"
#include "XPSSelectionLock.h"
#include "XPSTileLayout.h"

XPSAlgorithm::~XPSAlgorithm()
{
}

void XPSAlgorithm::Run(XSelfDescriber& parameters)
{
    const XMathRect filterRect = XPSGetStuffFromFilterRecord::GetFilterRect();
    const XPSTileLayout layout = GetTileSize(filterRect, parameters);
    const XMathRect tiles = layout.ComputeTileRange(filterRect);
    const int nx = tiles.x1 - tiles.x0;
    const int ny = tiles.y1 - tiles.y0;
    XPSProgressBar bar(std::uint32_t(nx * ny), false /*quiet*/);
    // Row by row, left to right, top row first; only one output lock is alive at a time,
    // so memory grows with the tile, not with the image.
    for (int k = 0; k < nx * ny; ++k)
    {
        const int i = tiles.x0 + k % nx;
        const int j = tiles.y0 + (k / nx) % ny;
        XPSOutputImageLock output(layout.GetTile(i, j));
        XPSPixelMap map = output.GetPixelMap();
        ProcessTile(map, 0, parameters, false /*preview*/);
        bar.Step();
    }
}

void XPSAlgorithm::ProcessPreview(XPSPixelMap& map, int level, XSelfDescriber& parameters, bool preview)
{
    XASSERT(level <= 0);
    XPSPixelMap filtered = map.Clip(GetFilterRectAtLevel(level));
    ProcessTile(filtered, level, parameters, preview);
    MergeWithUnfiltered(map, level);
}

void XPSAlgorithm::MergeWithUnfiltered(XPSPixelMap& map, int level)
{
    const XMathRect r = map.GetRect();
    XPSInputImageLock input(r, level);
    XPSSelectionLock selection(r, level);
    // The selection request may move the host's input buffer: describe it only now.
    const XPSPixelMap unfiltered = input.GetPixelMap();
    MergeByMask(selection.GetMask(), map, unfiltered);
    const XPSPixelMapOperation restoreUnfiltered = [&unfiltered](const XPSPixelMap& band) {
        ConvertPixelMap(unfiltered, band);
    };
    ForEachBandOutside(restoreUnfiltered, map, GetFilterRectAtLevel(selection.GetLevel()));
}
