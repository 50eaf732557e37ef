// What the host checks before a filter may work, through every filter deliverable, run as
// pellucin-host.exe runs it: a forced image mode reaches only a filter that refuses it (the
// filter's own check), never one that would work on pixels of another layout, and an image file
// whose header declares more pixels than the host can hold is refused before they are read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "FilterPlugins.h"
#include "HostCodes.h"
#include "HostCommandLine.h"
#include "HostError.h"
#include "HostImageFile.h"
#include "HostProgram.h"
#include "lodepng.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"

namespace
{
const char* const kOutput = "checked-result.png";

bool OutputWritten()
{
    return std::ifstream(kOutput).good();
}

// Runs plugin on input with the extra options: the result, or the host's refusal as text.
std::string RunOutcome(const std::string& plugin, const std::string& input, const std::vector<std::string>& options)
{
    std::remove(kOutput);
    std::vector<std::string> args = {"run", plugin, input, kOutput};
    args.insert(args.end(), options.begin(), options.end());
    try
    {
        return "result: " + std::to_string(RunHostCommand(ParseHostCommandLine(args)));
    }
    catch (const HostError& error)
    {
        return std::string("error: ") + error.what();
    }
}

void WritePattern(const std::string& path, int planes, int bytesPerSample)
{
    HostDocument document(40, 30, planes, bytesPerSample);
    for (int y = 0; y < document.Height(); ++y)
        for (int x = 0; x < document.Width(); ++x)
            for (int plane = 0; plane < planes; ++plane)
                document.SetSample(x, y, plane,
                                   uint16_t((x * 37 + y * 11 + plane * 50) % 256 * document.MaximumSample() / 255));
    WriteImageFile(std::move(document), path);
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void StoreBigEndian(std::vector<unsigned char>& bytes, size_t at, unsigned value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + size_t(i)] = static_cast<unsigned char>(value >> (8 * (size - 1 - i)));
}

// A 1 x 1 16-bit RGB PNG whose header declares width x height (its pixels are not there).
std::vector<unsigned char> PngDeclaring(unsigned width, unsigned height)
{
    lodepng::State state;
    state.encoder.auto_convert = 0;
    state.info_raw.colortype = state.info_png.color.colortype = LCT_RGB;
    state.info_raw.bitdepth = state.info_png.color.bitdepth = 16;
    std::vector<unsigned char> png;
    EXPECT_EQ(0u, lodepng::encode(png, std::vector<unsigned char>(6, 0), 1, 1, state));
    StoreBigEndian(png, 16, width, 4);
    StoreBigEndian(png, 20, height, 4);
    lodepng_chunk_generate_crc(png.data() + 8);
    return png;
}

// A 1 x 1 colour JPEG whose frame header declares width x height.
std::vector<unsigned char> JpegDeclaring(unsigned width, unsigned height)
{
    std::vector<unsigned char> jpeg;
    const unsigned char pixel[3] = {10, 200, 90};
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<unsigned char>*>(context);
            out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
        },
        &jpeg, 1, 1, 3, pixel, 90);
    const unsigned char frame[2] = {0xFF, 0xC0};
    const auto sof = std::search(jpeg.begin(), jpeg.end(), frame, frame + 2);
    EXPECT_NE(jpeg.end(), sof);
    // Marker, length and sample precision, then height and width.
    const size_t at = size_t(sof - jpeg.begin()) + 5;
    StoreBigEndian(jpeg, at, height, 2);
    StoreBigEndian(jpeg, at + 2, width, 2);
    return jpeg;
}
}

TEST(HostChecksThroughFilters, AForcedImageModeReachesOnlyAFilterThatRefusesIt)
{
    WritePattern("checked-rgb8.png", 3, 1);
    WritePattern("checked-grey16.png", 1, 2);
    struct Case
    {
        const char* input;
        const char* mode;
        std::string outcome;
    };
    // Every filter takes the four modes the host holds; bitmap (2), indexed (4) and Lab (9) it
    // refuses itself (result 1, after its message), as it must whatever the pixels are.
    const Case cases[] = {
        {"checked-rgb8.png", "3", "result: 0"},
        {"checked-grey16.png", "10", "result: 0"},
        {"checked-rgb8.png", "2", "result: 1"},
        {"checked-rgb8.png", "4", "result: 1"},
        {"checked-grey16.png", "9", "result: 1"},
        {"checked-rgb8.png", "10",
         "error: the document of image mode 3 cannot be presented as image mode 10: the filter takes that mode and "
         "would be handed pixels the host does not hold"},
        {"checked-rgb8.png", "1",
         "error: the document of image mode 3 cannot be presented as image mode 1: the filter takes that mode and "
         "would be handed pixels the host does not hold"},
        {"checked-rgb8.png", "11",
         "error: the document of image mode 3 cannot be presented as image mode 11: the filter takes that mode and "
         "would be handed pixels the host does not hold"},
        {"checked-grey16.png", "3",
         "error: the document of image mode 10 cannot be presented as image mode 3: the filter takes that mode and "
         "would be handed pixels the host does not hold"},
    };
    const std::vector<std::string> plugins = FilterPlugins();
    ASSERT_FALSE(plugins.empty());
    for (const std::string& plugin : plugins)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(plugin + ", " + c.input + " as image mode " + c.mode);
            EXPECT_EQ(c.outcome, RunOutcome(plugin, c.input, {"--image-mode", c.mode}));
            EXPECT_EQ(c.outcome == "result: 0", OutputWritten());
        }
}

TEST(HostChecksThroughFilters, AnImageLargerThanTheHostCanHoldIsRefusedFromItsHeader)
{
    struct Case
    {
        const char* file;
        std::vector<unsigned char> bytes;
        const char* refusal;
    };
    const Case cases[] = {
        {"checked-huge.png", PngDeclaring(20000, 17800),
         "error: not enough memory for a 20000 x 17800 image (2037 MB of pixels exceed this 32-bit process)"},
        {"checked-huge.jpg", JpegDeclaring(20000, 17800),
         "error: not enough memory for a 20000 x 17800 image (1018 MB of pixels exceed this 32-bit process)"},
    };
    const std::vector<std::string> plugins = FilterPlugins();
    ASSERT_FALSE(plugins.empty());
    for (const Case& c : cases)
    {
        WriteBytes(c.file, c.bytes);
        for (const std::string& plugin : plugins)
        {
            SCOPED_TRACE(plugin + ", " + c.file);
            EXPECT_EQ(c.refusal, RunOutcome(plugin, c.file, {}));
            EXPECT_FALSE(OutputWritten());
        }
    }
}
