/*
 * Serves the host's tiles. Each call copies the user's strengths into workingNoise, takes the grey
 * or colour supplier for the tile's level from a per-level cache, and writes that supplier's
 * values for the tile rectangle into the tile's map. The cached pyramids read the strengths
 * through a pointer to workingNoise, so a new strength reaches them without rebuilding them.
 */
#include "XTamberlaneAlgorithm.h"

#include <boost/make_shared.hpp>

#include "BuildNoiseFilterChain.h"
#include "RestoreSelfDescriber.h"
#include "XAssert.h"
#include "XLockedRasterBuffer.h"
#include "XPSGetStuffFromFilterRecord.h"
#include "XPSPixelMap.h"
#include "XPSPixelMapFunctions.h"
#include "XPSSpaceSupplierFromInputImage.h"
#include "XPSTileLayout.h"
#include "XSpaceSupplierThatNoiseFilters.h"
#include "XTamberlaneParamRegistry.h"

namespace
{
const int kTileSide = 400;

const XTamberlaneParamRegistry& AsTamberlaneParameters(XSelfDescriber& parameters)
{
    // A parameter object of any other type gives a null pointer here and fails the assertion.
    const XTamberlaneParamRegistry* typed = dynamic_cast<const XTamberlaneParamRegistry*>(&parameters);
    XASSERT(typed != 0);
    return *typed;
}

void WriteRasterToMap(const XRasterAccessor<2, float>& grey, const XPSPixelMap& map)
{
    // One grey plane is written into every plane of the map.
    CopyFloatPlaneToAllPlanes(grey, map);
}

void WriteRasterToMap(const XRasterAccessor<2, XMathVector<3, float>>& colour, const XPSPixelMap& map)
{
    CopyColourRasterToPixelMap(colour, map);
}
} // namespace

XTamberlaneAlgorithm::XTamberlaneAlgorithm() : workingNoise{0.0f, 0.0f}
{
}

XTamberlaneAlgorithm::~XTamberlaneAlgorithm()
{
}

boost::shared_ptr<XSelfDescriber> XTamberlaneAlgorithm::CreateParameters(XPersistantDataReader* reader)
{
    return RestoreSelfDescriber(XTamberlaneParamRegistry(), reader);
}

void XTamberlaneAlgorithm::ProcessTile(XPSPixelMap& map, int level, XSelfDescriber& parameters, bool /*preview*/)
{
    // Whether the image is colour is decided by the host's image mode. The tile's map must have
    // the same plane count.
    const bool colourImage = XPSPixelMap::GetPlaneCount(XPSGetStuffFromFilterRecord::GetImageMode()) > 1;
    XASSERT(XPSPixelMap::GetPlaneCount(map.imageMode) ==
            XPSPixelMap::GetPlaneCount(XPSGetStuffFromFilterRecord::GetImageMode()));
    const XTamberlaneParamRegistry& strengths = AsTamberlaneParameters(parameters);
    // Strengths are stored before the supplier is asked, so this tile is shrunk with the current
    // values.
    workingNoise = {strengths.GetLuminanceNoise(), strengths.GetColourNoise()};
    if (colourImage)
        FillFromSupplier(GetColourLevelSupplier(level), map);
    else
        FillFromSupplier(GetGreyLevelSupplier(level), map);
}

template <class T>
void XTamberlaneAlgorithm::FillFromSupplier(XSpaceSupplier<2, T>& supplier, XPSPixelMap& map)
{
    const XMathRect region = map.GetRect();
    // An empty tile asks no supplier and leaves the map untouched.
    if (region.IsEmpty())
        return;
    // The raster's box may be larger than the tile; only the overlap with the map is written.
    const XLockedRasterBuffer<2, T> raster(supplier.SupplyIntoRaster(region));
    WriteRasterToMap(MakeFloatRasterAccessor(raster), map);
}

XPSTileLayout XTamberlaneAlgorithm::GetTileSize(const XMathRect& filterRect, XSelfDescriber& /*parameters*/)
{
    // Tiles are square with sides of kTileSide, anchored at the filter rectangle's top-left
    // corner.
    return {filterRect.x0, filterRect.y0, filterRect.x0 + kTileSide, filterRect.y0 + kTileSide, kTileSide, kTileSide};
}

XSpaceSupplier<2, float>& XTamberlaneAlgorithm::GetGreyLevelSupplier(int level)
{
    return GetLevelSupplier(greyCache, level);
}

XSpaceSupplier<2, XTamberlaneAlgorithm::Colour>& XTamberlaneAlgorithm::GetColourLevelSupplier(int level)
{
    return GetLevelSupplier(colourCache, level);
}

template <class T>
XSpaceSupplier<2, T>& XTamberlaneAlgorithm::GetLevelSupplier(
    std::vector<boost::shared_ptr<XSpaceSupplier<2, T>>>& cache, int level)
{
    XASSERT(level <= 0);
    // Levels map to indices by negation: level -2 uses index 2, and the cache grows to three
    // entries.
    const std::size_t index = std::size_t(-level);
    if (cache.size() <= index)
        cache.resize(index + 1);
    boost::shared_ptr<XSpaceSupplier<2, T>>& entry = cache[index];
    // A supplier is built only on the first request for its level. Later requests reuse it
    // together with its buffers.
    if (!entry)
    {
        const boost::shared_ptr<XSpaceSupplier<2, T>> input =
            boost::make_shared<XPSSpaceSupplierFromInputImage<T>>(level);
        // Below the pyramid's coarsest level a preview shows the image unfiltered.
        if (level >= kCoarsestNoiseLevel)
            entry = boost::make_shared<XSpaceSupplierThatNoiseFilters<T>>(&workingNoise, input, level);
        else
            entry = input;
    }
    // The reference points at the shared supplier, not at the vector slot, so a later resize of
    // the cache leaves it valid.
    return *entry;
}
