#include "HostImageFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "HostError.h"
#include "JpegExif.h"
#include "SampleMapping.h"
#include "lodepng.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include "stb_image.h"

namespace
{
bool IsPng(const std::vector<uint8_t>& bytes)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::equal(signature, signature + 8, bytes.begin());
}

HostDocument ReadPng(const std::vector<uint8_t>& bytes, const std::string& path)
{
    unsigned width = 0, height = 0;
    lodepng::State state;
    unsigned error = lodepng_inspect(&width, &height, &state, bytes.data(), bytes.size());
    if (error != 0)
        throw HostError("cannot read the PNG file " + path + ": " + lodepng_error_text(error));
    const LodePNGColorType fileType = state.info_png.color.colortype;
    const bool grey = fileType == LCT_GREY || fileType == LCT_GREY_ALPHA;
    const int bytesPerSample = state.info_png.color.bitdepth == 16 ? 2 : 1;

    std::vector<unsigned char> pixels;
    error = lodepng::decode(pixels, width, height, bytes, grey ? LCT_GREY : LCT_RGB,
                            unsigned(bytesPerSample * 8));
    if (error != 0)
        throw HostError("cannot read the PNG file " + path + ": " + lodepng_error_text(error));

    HostDocument document(int(width), int(height), grey ? 1 : 3, bytesPerSample);
    const unsigned char* p = pixels.data();
    for (int y = 0; y < document.Height(); ++y)
        for (int x = 0; x < document.Width(); ++x)
            for (int plane = 0; plane < document.Planes(); ++plane, p += bytesPerSample)
                // 16-bit PNG samples are big-endian.
                document.SetSample(x, y, plane,
                                   bytesPerSample == 1 ? p[0] : FileToHost16(uint16_t((p[0] << 8) | p[1])));
    return document;
}

HostDocument ReadJpeg(const std::vector<uint8_t>& bytes, const std::string& path)
{
    int width = 0, height = 0, components = 0;
    if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &components))
        throw HostError("cannot read the JPEG file " + path + ": " + stbi_failure_reason());
    const int planes = components == 1 ? 1 : 3;
    unsigned char* pixels =
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &components, planes);
    if (pixels == nullptr)
        throw HostError("cannot read the JPEG file " + path + ": " + stbi_failure_reason());
    std::unique_ptr<unsigned char, void (*)(void*)> owner(pixels, stbi_image_free);

    HostDocument document(width, height, planes, 1);
    const unsigned char* p = pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int plane = 0; plane < planes; ++plane)
                document.SetSample(x, y, plane, *p++);
    document.SetEXIF(ExtractJpegExif(bytes));
    return document;
}
}

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw HostError("cannot open " + path);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

HostDocument ReadImageFile(const std::string& path)
{
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    if (IsPng(bytes))
        return ReadPng(bytes, path);
    if (IsJpeg(bytes))
        return ReadJpeg(bytes, path);
    throw HostError(path + " is neither a PNG nor a JPEG file");
}

void WriteImageFile(const HostDocument& document, const std::string& path)
{
    const int bytesPerSample = document.BytesPerSample();
    std::vector<unsigned char> pixels;
    pixels.reserve(size_t(document.Width()) * document.Height() * document.Planes() * bytesPerSample);
    for (int y = 0; y < document.Height(); ++y)
        for (int x = 0; x < document.Width(); ++x)
            for (int plane = 0; plane < document.Planes(); ++plane)
            {
                const uint16_t sample = document.Sample(x, y, plane);
                if (bytesPerSample == 1)
                    pixels.push_back(uint8_t(sample));
                else
                {
                    const uint16_t fileValue = HostToFile16(sample);
                    pixels.push_back(uint8_t(fileValue >> 8));
                    pixels.push_back(uint8_t(fileValue));
                }
            }
    // The file keeps the document's planes and depth: the encoder must not pick a palette or grey
    // for an image whose pixels happen to allow it.
    const LodePNGColorType type = document.Planes() == 1 ? LCT_GREY : LCT_RGB;
    lodepng::State state;
    state.encoder.auto_convert = 0;
    state.info_raw.colortype = type;
    state.info_raw.bitdepth = unsigned(bytesPerSample * 8);
    state.info_png.color.colortype = type;
    state.info_png.color.bitdepth = unsigned(bytesPerSample * 8);
    std::vector<unsigned char> png;
    const unsigned error =
        lodepng::encode(png, pixels, unsigned(document.Width()), unsigned(document.Height()), state);
    if (error != 0)
        throw HostError("cannot encode " + path + ": " + lodepng_error_text(error));
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    if (!file)
        throw HostError("cannot write " + path);
}

std::vector<uint8_t> ReadSelectionMask(const std::string& path, int width, int height)
{
    const HostDocument mask = ReadImageFile(path);
    if (mask.Planes() != 1 || mask.Width() != width || mask.Height() != height)
        throw HostError("the selection mask " + path + " must be a grey image of " +
                        std::to_string(width) + " x " + std::to_string(height) + " pixels");
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bytes.push_back(uint8_t(ScaleToNearest(mask.Sample(x, y, 0), 255, mask.MaximumSample())));
    return bytes;
}

std::vector<uint8_t> ReadEXIFFile(const std::string& path)
{
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    return IsJpeg(bytes) ? ExtractJpegExif(bytes) : bytes;
}
