// A layer's transparency through every filter deliverable: an RGBA PNG, run as pellucin-host.exe
// runs it, comes back with its alpha channel byte for byte (the filters change colour only).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "HostCodes.h"
#include "HostCommandLine.h"
#include "HostProgram.h"
#include "lodepng.h"

namespace
{
std::vector<std::string> Plugins()
{
    std::vector<std::string> plugins;
    std::istringstream list(PELLUCIN_FILTER_PLUGINS);
    std::string plugin;
    while (std::getline(list, plugin, '|'))
        if (!plugin.empty())
            plugins.push_back(plugin);
    return plugins;
}

const unsigned kWidth = 96;
const unsigned kHeight = 64;

// Raw RGBA samples (big-endian at 16 bits): a colour ramp with texture, and an alpha channel of
// every kind a layer has: opaque, clear and everything between.
std::vector<unsigned char> MakeLayer(unsigned bitDepth)
{
    const unsigned bytes = bitDepth / 8;
    std::vector<unsigned char> raw;
    for (unsigned y = 0; y < kHeight; ++y)
        for (unsigned x = 0; x < kWidth; ++x)
        {
            const unsigned values[4] = {(x * 2 + (y * 7 + x * 13) % 23) % 256, (y * 3 + x) % 256, (x * y) % 200 + 30,
                                        x < 16   ? 255u
                                        : x < 32 ? 0u
                                                 : (x * 37 + y * 11) % 256};
            for (unsigned value : values)
            {
                const unsigned sample = bytes == 1 ? value : value * 257 + (x + y) % 200;
                if (bytes == 2)
                    raw.push_back(static_cast<unsigned char>(sample >> 8));
                raw.push_back(static_cast<unsigned char>(sample));
            }
        }
    return raw;
}

std::vector<unsigned char> AlphaOf(const std::vector<unsigned char>& raw, unsigned bitDepth)
{
    const unsigned bytes = bitDepth / 8;
    std::vector<unsigned char> alpha;
    for (size_t pixel = 0; pixel < raw.size(); pixel += 4 * bytes)
        alpha.insert(alpha.end(), raw.begin() + std::ptrdiff_t(pixel + 3 * bytes),
                     raw.begin() + std::ptrdiff_t(pixel + 4 * bytes));
    return alpha;
}
}

TEST(TransparencyThroughFilters, EveryFilterKeepsTheAlphaChannelByteForByte)
{
    const std::vector<std::string> plugins = Plugins();
    ASSERT_FALSE(plugins.empty());
    for (const std::string& plugin : plugins)
        for (unsigned bitDepth : {8u, 16u})
        {
            SCOPED_TRACE(plugin + ", " + std::to_string(bitDepth) + " bits");
            const std::vector<unsigned char> layer = MakeLayer(bitDepth);
            ASSERT_EQ(0u, lodepng::encode("transparent-layer.png", layer, kWidth, kHeight, LCT_RGBA, bitDepth));
            ASSERT_EQ(kPSNoErr, RunHostCommand(ParseHostCommandLine(
                                    {"run", plugin, "transparent-layer.png", "filtered-layer.png"})));

            std::vector<unsigned char> png, filtered;
            ASSERT_EQ(0u, lodepng::load_file(png, "filtered-layer.png"));
            unsigned width = 0, height = 0;
            lodepng::State state;
            state.info_raw.colortype = LCT_RGBA;
            state.info_raw.bitdepth = bitDepth;
            ASSERT_EQ(0u, lodepng::decode(filtered, width, height, state, png));
            EXPECT_EQ(LCT_RGBA, state.info_png.color.colortype);
            EXPECT_EQ(bitDepth, state.info_png.color.bitdepth);
            EXPECT_EQ(AlphaOf(layer, bitDepth), AlphaOf(filtered, bitDepth));
            EXPECT_NE(layer, filtered) << "the filter changed the colours";
        }
}
