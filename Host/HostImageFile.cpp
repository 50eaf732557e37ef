#include "HostImageFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "HostCodes.h"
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
// lodepng's codes for a failed allocation, for pixels beyond what this process can address and
// for compressed pixel data whose count of bits this process cannot hold (over 512 MB).
const unsigned kLodePngOutOfMemory = 83;
const unsigned kLodePngTooManyPixels = 92;
const unsigned kLodePngTooManyBits = 105;

bool IsPng(const std::vector<uint8_t>& bytes)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::equal(signature, signature + 8, bytes.begin());
}

// A block that lodepng allocated (with malloc, its default allocator).
typedef std::unique_ptr<unsigned char, void (*)(void*)> LodePngBlock;

[[noreturn]] void FailPng(unsigned error, const std::string& what, int width, int height)
{
    if (error == kLodePngOutOfMemory || error == kLodePngTooManyPixels || error == kLodePngTooManyBits)
        throw HostError("not enough memory to " + what + " (a " + std::to_string(width) + " x " +
                        std::to_string(height) + " image)");
    throw HostError("cannot " + what + ": " + lodepng_error_text(error));
}

// Every 16-bit file value mapped to the host's range once, so that a large photograph is not
// held up by a division per sample.
const std::vector<uint16_t>& FileToHostTable()
{
    static const std::vector<uint16_t> table = [] {
        std::vector<uint16_t> values(65536);
        for (uint32_t value = 0; value < values.size(); ++value)
            values[value] = FileToHost16(uint16_t(value));
        return values;
    }();
    return table;
}

// The file's big-endian 16-bit value at p, or its byte.
uint16_t FileValue(const unsigned char* p, int bytesPerSample)
{
    return bytesPerSample == 1 ? p[0] : uint16_t((p[0] << 8) | p[1]);
}

// Reads the palette and the transparency into state, which lodepng_inspect left with the header
// only: whether the image is transparent (an alpha channel, a transparent colour or palette
// entries with alpha) must be known before its pixels are decoded. Returns lodepng's error code.
unsigned InspectTransparency(lodepng::State& state, const std::vector<uint8_t>& bytes)
{
    const unsigned char* begin = bytes.data();
    const unsigned char* end = begin + bytes.size();
    for (const char* type : {"PLTE", "tRNS"})
    {
        const unsigned char* chunk = lodepng_chunk_find_const(lodepng_chunk_next_const(begin, end), end, type);
        const unsigned error =
            chunk == nullptr ? 0 : lodepng_inspect_chunk(&state, size_t(chunk - begin), begin, bytes.size());
        if (error != 0)
            return error;
    }
    return 0;
}

// A 16-bit grey file with a transparent colour: lodepng converts grey to grey with alpha at 8 bits
// only, so such a file is decoded as stored and its transparent colour matched by the host.
bool MatchesTransparentGreyItself(const LodePNGColorMode& file)
{
    return file.colortype == LCT_GREY && file.bitdepth == 16 && file.key_defined != 0;
}

// Sets the mode lodepng decodes into: grey or RGB at the file's depth (8 bits below 8), with an
// alpha channel when the file is transparent (except as above).
void ChooseDecodedMode(lodepng::State& state, bool grey, bool alpha, int bytesPerSample)
{
    if (MatchesTransparentGreyItself(state.info_png.color))
    {
        // Its own mode, transparent colour included, so that nothing is converted.
        state.info_raw.colortype = LCT_GREY;
        state.info_raw.bitdepth = 16;
        state.info_raw.key_defined = 1;
        state.info_raw.key_r = state.info_raw.key_g = state.info_raw.key_b = state.info_png.color.key_r;
        return;
    }
    state.info_raw.colortype = alpha ? (grey ? LCT_GREY_ALPHA : LCT_RGBA) : (grey ? LCT_GREY : LCT_RGB);
    state.info_raw.bitdepth = unsigned(bytesPerSample * 8);
}

// bytes: the whole file, released as soon as it is decoded (a photograph's file and its decoded
// pixels are the largest blocks the host holds at once).
HostDocument ReadPng(std::vector<uint8_t>& bytes, const std::string& path)
{
    unsigned width = 0, height = 0;
    lodepng::State state;
    unsigned error = lodepng_inspect(&width, &height, &state, bytes.data(), bytes.size());
    if (error == 0)
        error = InspectTransparency(state, bytes);
    if (error != 0)
        FailPng(error, "read the PNG file " + path, int(width), int(height));
    const LodePNGColorMode& file = state.info_png.color;
    const bool grey = file.colortype == LCT_GREY || file.colortype == LCT_GREY_ALPHA;
    const bool alpha = lodepng_can_have_alpha(&file) != 0;
    const int bytesPerSample = file.bitdepth == 16 ? 2 : 1;
    const int planes = grey ? 1 : 3;
    // Refuses an image that cannot fit before its pixels are inflated.
    ImageBytes(int(width), int(height), planes + (alpha ? 1 : 0), bytesPerSample);

    ChooseDecodedMode(state, grey, alpha, bytesPerSample);
    const bool matchGreyKey = MatchesTransparentGreyItself(file);
    const uint16_t greyKey = uint16_t(file.key_r);
    unsigned char* decoded = nullptr;
    error = lodepng_decode(&decoded, &width, &height, &state, bytes.data(), bytes.size());
    LodePngBlock pixels(decoded, std::free);
    if (error != 0)
        FailPng(error, "read the PNG file " + path, int(width), int(height));
    std::vector<uint8_t>().swap(bytes);

    HostDocument document(int(width), int(height), planes, bytesPerSample);
    if (alpha)
        document.AddAlpha();
    const std::vector<uint16_t>& toHost = FileToHostTable();
    const unsigned char* p = pixels.get();
    for (int y = 0; y < document.Height(); ++y)
        for (int x = 0; x < document.Width(); ++x)
        {
            if (matchGreyKey)
                document.SetAlpha(x, y, FileValue(p, bytesPerSample) == greyKey ? 0 : 0xFFFF);
            for (int plane = 0; plane < planes; ++plane, p += bytesPerSample)
            {
                const uint16_t value = FileValue(p, bytesPerSample);
                document.SetSample(x, y, plane, bytesPerSample == 1 ? value : toHost[value]);
            }
            if (alpha && !matchGreyKey)
            {
                document.SetAlpha(x, y, FileValue(p, bytesPerSample));
                p += bytesPerSample;
            }
        }
    return document;
}

HostDocument ReadJpeg(const std::vector<uint8_t>& bytes, const std::string& path)
{
    int width = 0, height = 0, components = 0;
    if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &components))
        throw HostError("cannot read the JPEG file " + path + ": " + stbi_failure_reason());
    const int planes = components == 1 ? 1 : 3;
    // Refuses an image that cannot fit before its pixels are decoded.
    ImageBytes(width, height, planes, 1);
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
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        throw HostError("cannot open " + path);
    const std::streamoff size = file.tellg();
    std::vector<uint8_t> bytes = AllocateImageBytes(size_t(size), "the file " + path);
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        throw HostError("cannot read " + path);
    return bytes;
}

HostDocument ReadImageFile(const std::string& path)
{
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    if (IsPng(bytes))
        return ReadPng(bytes, path);
    if (IsJpeg(bytes))
        return ReadJpeg(bytes, path);
    throw HostError(path + " is neither a PNG nor a JPEG file");
}

namespace
{
void StoreFileValue(uint8_t*& p, int bytesPerSample, uint16_t fileValue)
{
    if (bytesPerSample == 2)
        *p++ = uint8_t(fileValue >> 8);
    *p++ = uint8_t(fileValue);
}

// The samples in the file's order (the transparency after each pixel's colour), 16-bit ones
// big-endian in 0 .. 65535. taken: empty, or the document's own samples taken from it, which are
// converted in their memory.
std::vector<uint8_t> FileSamples(const HostDocument& document, std::vector<uint8_t> taken)
{
    const int bytesPerSample = document.BytesPerSample();
    const bool inPlace = !taken.empty();
    std::vector<uint8_t> bytes =
        inPlace ? std::move(taken)
                : AllocateImageBytes(ImageBytes(document.Width(), document.Height(),
                                                document.Planes() + (document.HasAlpha() ? 1 : 0), bytesPerSample),
                                     "the file's pixels");
    // A sample above the host's range (possible only from a faulty filter) saturates.
    std::vector<uint16_t> toFile(size_t(kPS16BitMaximum) + 1);
    for (uint32_t value = 0; value < toFile.size(); ++value)
        toFile[value] = HostToFile16(uint16_t(value));
    uint8_t* p = bytes.data();
    for (int y = 0; y < document.Height(); ++y)
        for (int x = 0; x < document.Width(); ++x)
        {
            for (int plane = 0; plane < document.Planes(); ++plane)
            {
                uint16_t value = 0;
                if (!inPlace)
                    value = document.Sample(x, y, plane);
                else if (bytesPerSample == 1)
                    value = *p;
                else
                    std::memcpy(&value, p, sizeof value);
                StoreFileValue(p, bytesPerSample,
                               bytesPerSample == 1 ? value : toFile[std::min<uint16_t>(value, kPS16BitMaximum)]);
            }
            if (document.HasAlpha())
                StoreFileValue(p, bytesPerSample, document.Alpha(x, y));
        }
    return bytes;
}

void WritePng(const HostDocument& document, std::vector<uint8_t> taken, const std::string& path)
{
    const int bytesPerSample = document.BytesPerSample();
    const unsigned width = unsigned(document.Width()), height = unsigned(document.Height());
    const bool grey = document.Planes() == 1;
    const std::vector<uint8_t> pixels = FileSamples(document, std::move(taken));
    // The file keeps the document's planes, transparency and depth: the encoder must not pick a
    // palette or grey for an image whose pixels happen to allow it.
    const LodePNGColorType type =
        document.HasAlpha() ? (grey ? LCT_GREY_ALPHA : LCT_RGBA) : (grey ? LCT_GREY : LCT_RGB);
    lodepng::State state;
    state.encoder.auto_convert = 0;
    state.info_raw.colortype = type;
    state.info_raw.bitdepth = unsigned(bytesPerSample * 8);
    state.info_png.color.colortype = type;
    state.info_png.color.bitdepth = unsigned(bytesPerSample * 8);
    unsigned char* encoded = nullptr;
    size_t size = 0;
    const unsigned error = lodepng_encode(&encoded, &size, pixels.data(), width, height, &state);
    LodePngBlock png(encoded, std::free);
    if (error != 0)
        FailPng(error, "encode " + path, int(width), int(height));
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.get()), std::streamsize(size));
    if (!file)
        throw HostError("cannot write " + path);
}
}

void WriteImageFile(const HostDocument& document, const std::string& path)
{
    WritePng(document, std::vector<uint8_t>(), path);
}

void WriteImageFile(HostDocument&& document, const std::string& path)
{
    std::vector<uint8_t> taken = document.HasAlpha() ? std::vector<uint8_t>() : document.TakeSamples();
    WritePng(document, std::move(taken), path);
}

std::vector<uint8_t> ReadSelectionMask(const std::string& path, int width, int height)
{
    const HostDocument mask = ReadImageFile(path);
    if (mask.Planes() != 1 || mask.Width() != width || mask.Height() != height)
        throw HostError("the selection mask " + path + " must be a grey image of " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels");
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
