#ifndef OPTICSFILTERTESTSUPPORT_H
#define OPTICSFILTERTESTSUPPORT_H

// What the through-host tests of the focus-repair and blur-synthesis filters share: their saved settings
// (the same three floats under each product's registry key), the documents with or without EXIF data,
// and (through DocumentComparison.h) comparisons of results.
#include <string>

#include <gtest/gtest.h>

#include "DocumentComparison.h"
#include "FilterHost.h"
#include "HostCodes.h"
#include "HostDocument.h"
#include "PluginModule.h"

// Where a document's EXIF block comes from.
enum class XExifSource
{
    kNone,      // no EXIF data: the disc model
    kBlock,     // the reference's block: f/2.8, 3000 pixels per inch on the sensor
    kPhotograph // the block of a real photograph (a Canon EOS 20D at f/10)
};

// The settings a user saved under SOFTWARE\Pellucine\<product>: floats as text under "0" (amount), "1"
// (threshold) and "2" (second amount: the blur synthesis's noise).
void SaveOpticsSettings(const std::string& product, const std::string& amount, const std::string& threshold,
                        const std::string& secondAmount);
void ForgetOpticsSettings(const std::string& product);

// A picture of ../Brindlemar/reference or a result of a filter's own reference folder, with an EXIF block.
HostDocument ReadReferencePicture(const std::string& path, XExifSource exif);

// A document of one value in every sample.
HostDocument UniformDocument(int width, int height, int planes, int bytesPerSample, uint16_t value);

// Runs the loaded filter once with a Start without Parameters: the saved settings or the defaults, no dialog.
// The run's result in `result`. Tests keep one load for all their runs, as a host keeps a plug-in loaded: the
// transforms keep their plans from run to run, so equal inputs give equal results.
HostDocument RunFilter(PluginModule& plugin, const HostDocument& input, PSOSErr& result,
                       const HostRunOptions& options = HostRunOptions());

// The fixture of one product's through-host tests. Product names the product (kName, its registry key) and its
// built plug-in (kPlugin). The plug-in is loaded once for the suite; no settings are saved before and after
// each test.
template <class Product>
class XOpticsFilterThroughHost : public testing::Test
{
protected:
    static void SetUpTestSuite() { plugin = new PluginModule(Product::kPlugin); }

    static void TearDownTestSuite()
    {
        delete plugin;
        plugin = nullptr;
    }

    void SetUp() override { ForgetOpticsSettings(Product::kName); }

    void TearDown() override { ForgetOpticsSettings(Product::kName); }

    static void SaveSettings(const std::string& amount, const std::string& threshold, const std::string& secondAmount)
    {
        SaveOpticsSettings(Product::kName, amount, threshold, secondAmount);
    }

    // A run that must succeed.
    static HostDocument Filtered(const HostDocument& input, const HostRunOptions& options = HostRunOptions())
    {
        PSOSErr result = -1;
        HostDocument output = RunFilter(*plugin, input, result, options);
        EXPECT_EQ(kPSNoErr, result);
        return output;
    }

    static PluginModule* plugin;
};

template <class Product>
PluginModule* XOpticsFilterThroughHost<Product>::plugin = nullptr;

#endif
