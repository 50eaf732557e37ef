// A layer's transparency through every filter deliverable, run as pellucin-host.exe runs it: an
// alpha channel comes back byte for byte, a transparent colour or a palette with alpha comes back
// as the alpha channel it stands for (the filters change colour only).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FilterPlugins.h"
#include "HostCodes.h"
#include "HostCommandLine.h"
#include "HostProgram.h"
#include "lodepng.h"

namespace
{
const unsigned kWidth = 96;
const unsigned kHeight = 64;
const char* const kInput = "transparent-layer.png";
const char* const kOutput = "filtered-layer.png";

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

// A decoded file: its pixels' colour and alpha samples apart (big-endian at 16 bits), and the
// colour mode the file was written in.
struct DecodedLayer
{
    std::vector<unsigned char> colour;
    std::vector<unsigned char> alpha;
    LodePNGColorType fileType = LCT_MAX_OCTET_VALUE;
    unsigned fileBitDepth = 0;
};

// path decoded as RGBA at bitDepth (lodepng's one mode with alpha for every file at both depths).
DecodedLayer Decode(const std::string& path, unsigned bitDepth)
{
    DecodedLayer layer;
    std::vector<unsigned char> png, raw;
    lodepng::State state;
    state.info_raw.colortype = LCT_RGBA;
    state.info_raw.bitdepth = bitDepth;
    unsigned width = 0, height = 0;
    unsigned error = lodepng::load_file(png, path);
    if (error == 0)
        error = lodepng::decode(raw, width, height, state, png);
    if (error != 0)
    {
        ADD_FAILURE() << "cannot decode " << path << ": " << lodepng_error_text(error);
        return layer;
    }
    const size_t sampleBytes = bitDepth / 8, pixelBytes = 4 * sampleBytes;
    for (size_t pixel = 0; pixel < raw.size(); pixel += pixelBytes)
    {
        const auto alpha = raw.begin() + std::ptrdiff_t(pixel + pixelBytes - sampleBytes);
        layer.colour.insert(layer.colour.end(), raw.begin() + std::ptrdiff_t(pixel), alpha);
        layer.alpha.insert(layer.alpha.end(), alpha, alpha + std::ptrdiff_t(sampleBytes));
    }
    layer.fileType = state.info_png.color.colortype;
    layer.fileBitDepth = state.info_png.color.bitdepth;
    return layer;
}

PSOSErr RunFilter(const std::string& plugin)
{
    std::remove(kOutput);
    return RunHostCommand(ParseHostCommandLine({"run", plugin, kInput, kOutput}));
}

uint16_t SampleAt(const std::vector<unsigned char>& samples, size_t i, size_t sampleBytes)
{
    return sampleBytes == 1 ? samples[i] : uint16_t(samples[i] << 8 | samples[i + 1]);
}

// The filtered colours: changed, and still the picture: they follow the original's (a correlation
// above 0.5; a picture lost to black, to one colour or to noise has about none).
void ExpectFilteredPicture(const std::vector<unsigned char>& original, const std::vector<unsigned char>& filtered,
                           unsigned bitDepth)
{
    ASSERT_EQ(original.size(), filtered.size());
    EXPECT_NE(original, filtered) << "the filter changed the colours";
    const size_t sampleBytes = bitDepth / 8, count = original.size() / sampleBytes;
    double sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;
    for (size_t i = 0; i < original.size(); i += sampleBytes)
    {
        const double a = SampleAt(original, i, sampleBytes), b = SampleAt(filtered, i, sampleBytes);
        sumA += a;
        sumB += b;
        sumAA += a * a;
        sumBB += b * b;
        sumAB += a * b;
    }
    const double covariance = sumAB - sumA * sumB / count;
    const double correlation = covariance / std::sqrt((sumAA - sumA * sumA / count) * (sumBB - sumB * sumB / count));
    EXPECT_GT(correlation, 0.5);
}

// A grey, RGB or palette image whose transparency is a transparent colour or the palette's alpha.
struct TransparentForm
{
    const char* name;
    LodePNGColorType type;
    unsigned bitDepth;
};

// Appends a sample of depth bits to raw, whose bits (most significant first) are bitCount long.
void AppendSample(std::vector<unsigned char>& raw, size_t& bitCount, unsigned value, unsigned depth)
{
    for (unsigned bit = depth; bit-- > 0; ++bitCount)
    {
        if (bitCount % 8 == 0)
            raw.push_back(0);
        raw.back() = static_cast<unsigned char>(raw.back() | ((value >> bit) & 1u) << (7 - bitCount % 8));
    }
}

// The colour of channel c at (x, y) at depth bits: ramps and soft waves, as a photograph has.
unsigned Shading(unsigned x, unsigned y, unsigned c, unsigned depth)
{
    const double value = 30 + x * 1.5 + y * 0.8 + 25 * std::sin(0.21 * x + c) * std::cos(0.17 * y);
    return unsigned(std::lround(value * ((1u << depth) - 1) / 255.0));
}

// The file of form: the first 16 columns clear (the transparent colour, or palette entry 0 whose
// alpha is 0), the next 8 one step away from the transparent colour in one channel (opaque), the
// rest shaded (palette entries of every alpha).
std::vector<unsigned char> EncodeTransparentForm(const TransparentForm& form)
{
    lodepng::State state;
    state.encoder.auto_convert = 0;
    LodePNGColorMode& mode = state.info_png.color;
    mode.colortype = form.type;
    mode.bitdepth = form.bitDepth;
    const unsigned maximum = (1u << form.bitDepth) - 1;
    const unsigned key[3] = {maximum / 3, maximum / 2, maximum / 5};
    if (form.type == LCT_PALETTE)
        for (unsigned entry = 0; entry < 16; ++entry)
            lodepng_palette_add(&mode, static_cast<unsigned char>(entry * 16),
                                static_cast<unsigned char>(250 - entry * 9), static_cast<unsigned char>(entry * 67),
                                static_cast<unsigned char>(entry * 73 % 256));
    else
    {
        mode.key_defined = 1;
        mode.key_r = key[0];
        mode.key_g = key[1];
        mode.key_b = key[2];
    }
    lodepng_color_mode_copy(&state.info_raw, &mode);

    const unsigned channels = form.type == LCT_RGB ? 3 : 1;
    std::vector<unsigned char> raw;
    size_t bitCount = 0;
    for (unsigned y = 0; y < kHeight; ++y)
        for (unsigned x = 0; x < kWidth; ++x)
            for (unsigned c = 0; c < channels; ++c)
            {
                const bool clear = x < 16, nearClear = x >= 16 && x < 24;
                unsigned value = Shading(x, y, c, form.bitDepth);
                if (form.type == LCT_PALETTE)
                    value = clear ? 0 : (x * 3 + y * 5 + x * y) % 16;
                else if (clear || nearClear)
                    value = key[c] + (nearClear && c == x % channels ? 1 : 0);
                AppendSample(raw, bitCount, value, form.bitDepth);
            }
    std::vector<unsigned char> png;
    EXPECT_EQ(0u, lodepng::encode(png, raw, kWidth, kHeight, state));
    return png;
}
}

TEST(TransparencyThroughFilters, EveryFilterKeepsTheAlphaChannelByteForByte)
{
    const std::vector<std::string> plugins = FilterPlugins();
    ASSERT_FALSE(plugins.empty());
    for (const std::string& plugin : plugins)
        for (unsigned bitDepth : {8u, 16u})
        {
            SCOPED_TRACE(plugin + ", " + std::to_string(bitDepth) + " bits");
            ASSERT_EQ(0u, lodepng::encode(kInput, MakeLayer(bitDepth), kWidth, kHeight, LCT_RGBA, bitDepth));
            ASSERT_EQ(kPSNoErr, RunFilter(plugin));
            const DecodedLayer layer = Decode(kInput, bitDepth);
            const DecodedLayer filtered = Decode(kOutput, bitDepth);
            EXPECT_EQ(LCT_RGBA, filtered.fileType);
            EXPECT_EQ(bitDepth, filtered.fileBitDepth);
            EXPECT_EQ(layer.alpha, filtered.alpha);
            ExpectFilteredPicture(layer.colour, filtered.colour, bitDepth);
        }
}

TEST(TransparencyThroughFilters, ATransparentColourOrPaletteAlphaComesBackAsTheAlphaItStandsFor)
{
    // The result carries the input's transparency as an alpha channel: a filtered pixel may take
    // or leave the transparent colour, so the colour cannot carry it any more.
    const TransparentForm forms[] = {
        {"RGB with a transparent colour", LCT_RGB, 8},   {"RGB with a transparent colour", LCT_RGB, 16},
        {"grey with a transparent colour", LCT_GREY, 8}, {"grey with a transparent colour", LCT_GREY, 16},
        {"palette with alpha", LCT_PALETTE, 8},          {"palette with alpha", LCT_PALETTE, 4}};
    const std::vector<std::string> plugins = FilterPlugins();
    ASSERT_FALSE(plugins.empty());
    for (const TransparentForm& form : forms)
    {
        SCOPED_TRACE(std::string(form.name) + ", " + std::to_string(form.bitDepth) + " bits");
        const std::vector<unsigned char> png = EncodeTransparentForm(form);
        ASSERT_EQ(0u, lodepng::save_file(png, kInput));
        const LodePNGColorType written = form.type == LCT_GREY ? LCT_GREY_ALPHA : LCT_RGBA;
        const unsigned bitDepth = form.type == LCT_PALETTE ? 8 : form.bitDepth;
        const DecodedLayer layer = Decode(kInput, bitDepth);
        ASSERT_NE(layer.alpha.end(), std::find(layer.alpha.begin(), layer.alpha.end(), 0)) << "a clear pixel";
        ASSERT_NE(layer.alpha.end(), std::find(layer.alpha.begin(), layer.alpha.end(), 255)) << "an opaque pixel";
        for (const std::string& plugin : plugins)
        {
            SCOPED_TRACE(plugin);
            ASSERT_EQ(kPSNoErr, RunFilter(plugin));
            const DecodedLayer filtered = Decode(kOutput, bitDepth);
            EXPECT_EQ(written, filtered.fileType);
            EXPECT_EQ(bitDepth, filtered.fileBitDepth);
            EXPECT_EQ(layer.alpha, filtered.alpha);
            ExpectFilteredPicture(layer.colour, filtered.colour, bitDepth);
        }
    }
}
