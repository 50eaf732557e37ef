/*
 * Tests JPEG EXIF extraction on segments built by hand, and reading and writing of image files
 * through PNG and JPEG. Small helpers build marker segments and patterned documents. The file
 * tests write each file to the working directory, read it back and remove it. They check sample
 * values, plane counts, alpha, EXIF, selection masks and the error messages for wrong or oversized
 * files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

#include "HostError.h"
#include "HostImageFile.h"
#include "JpegExif.h"
#include "lodepng.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"

namespace
{
// Builds a marker segment: 0xFF, the marker, a big-endian length that counts its own two bytes
// plus the payload, then the payload. For the 4-byte payload "scan" the length is 6 and the
// segment 8 bytes.
std::vector<uint8_t> Segment(uint8_t marker, const std::string& payload)
{
    const size_t length = payload.size() + 2;
    std::vector<uint8_t> bytes(payload.size() + 4);
    bytes[0] = 0xFF;
    bytes[1] = marker;
    bytes[2] = uint8_t(length >> 8);
    bytes[3] = uint8_t(length);
    std::copy(payload.begin(), payload.end(), bytes.begin() + 4);
    return bytes;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> bytes;
    for (const auto& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

const std::vector<uint8_t> kStart = {0xFF, 0xD8};
// The length is given so the embedded zero bytes stay part of the string.
const std::string kTiff = std::string("II*\0\x08\0\0\0", 8);

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Spreads 7 x 5 samples over the whole range of the document's depth by taking them modulo
// MaximumSample() + 1.
HostDocument Pattern(int planes, int bytesPerSample)
{
    HostDocument document(7, 5, planes, bytesPerSample);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            for (int plane = 0; plane < planes; ++plane)
                document.SetSample(x, y, plane,
                                   uint16_t((x * 4679 + y * 1021 + plane * 77) % (document.MaximumSample() + 1)));
    return document;
}
}

TEST(JpegExifTest, FindsTheExifApp1SegmentAmongOthers)
{
    // Only the APP1 segment whose payload starts with "Exif\0\0" counts; the other APP1 segment is
    // passed over. The result is the payload after that 6-byte header.
    const std::vector<uint8_t> jpeg =
        Join({kStart, Segment(0xE0, std::string("JFIF\0x", 6)), Segment(0xE1, "http://ns.adobe.com/xap/1.0/"),
              Segment(0xE1, std::string("Exif\0\0", 6) + kTiff), Segment(0xDA, "scan")});
    EXPECT_EQ(std::vector<uint8_t>(kTiff.begin(), kTiff.end()), ExtractJpegExif(jpeg));
}

TEST(JpegExifTest, NoOrDamagedSegmentsGiveNothing)
{
    // Dropping the last byte makes the segment shorter than its declared length.
    std::vector<uint8_t> truncated = Join({kStart, Segment(0xE1, std::string("Exif\0\0", 6) + kTiff)});
    truncated.resize(truncated.size() - 1);
    const std::vector<uint8_t> exifAfterScan =
        Join({kStart, Segment(0xDA, "scan"), Segment(0xE1, std::string("Exif\0\0", 6) + kTiff)});
    // A declared length of 1 is smaller than the two length bytes themselves.
    const std::vector<uint8_t> shortLength = Join({kStart, {0xFF, 0xE1, 0, 1}});
    // An EXIF segment after the start of scan is not found, and two bytes that are no JPEG give
    // nothing either.
    for (const auto& bytes : {truncated, exifAfterScan, shortLength, std::vector<uint8_t>{'P', 'N'}})
        EXPECT_TRUE(ExtractJpegExif(bytes).empty());
}

TEST(ImageFileTest, PngRoundTripsKeepEverySample)
{
    // Covers grey and colour documents at 8 and 16 bits, reusing one file name.
    for (int planes : {1, 3})
        for (int bytesPerSample : {1, 2})
        {
            const HostDocument original = Pattern(planes, bytesPerSample);
            const std::string path = "host-image-test.png";
            WriteImageFile(original, path);
            const HostDocument read = ReadImageFile(path);
            ASSERT_EQ(original.ImageMode(), read.ImageMode());
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 7; ++x)
                    for (int plane = 0; plane < planes; ++plane)
                        ASSERT_EQ(original.Sample(x, y, plane), read.Sample(x, y, plane))
                            << planes << " planes, " << bytesPerSample << " bytes";
            std::remove(path.c_str());
        }
}

TEST(ImageFileTest, AnRgbImageOfGreyPixelsStaysRgb)
{
    // A colour document whose planes are equal at every pixel must come back with 3 planes, not as
    // grey.
    HostDocument grey(3, 2, 3, 1);
    WriteImageFile(grey, "host-image-test.png");
    EXPECT_EQ(3, ReadImageFile("host-image-test.png").Planes());
    std::remove("host-image-test.png");
}

TEST(ImageFileTest, JpegsAreReadWithTheirExif)
{
    std::vector<uint8_t> encoded;
    const uint8_t grey[4 * 2] = {0, 40, 80, 120, 160, 200, 240, 255};
    // Encodes the 4 x 2 grey bytes as a JPEG in memory at quality 100, appending each chunk the
    // callback receives.
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<uint8_t>*>(context);
            out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &encoded, 4, 2, 1, grey, 100);
    ASSERT_TRUE(IsJpeg(encoded));
    const std::vector<uint8_t> app1 = Segment(0xE1, std::string("Exif\0\0", 6) + kTiff);
    // The APP1 segment goes straight after the two start bytes.
    encoded.insert(encoded.begin() + 2, app1.begin(), app1.end());
    WriteFile("host-image-test.jpg", encoded);

    const HostDocument document = ReadImageFile("host-image-test.jpg");
    // The encoder writes colour JPEGs only; grey pixels stay grey in each plane.
    ASSERT_EQ(3, document.Planes());
    EXPECT_EQ(4, document.Width());
    for (int plane = 0; plane < 3; ++plane)
        EXPECT_NEAR(200, document.Sample(1, 1, plane), 6);
    EXPECT_EQ(std::vector<uint8_t>(kTiff.begin(), kTiff.end()), document.EXIF());
    EXPECT_EQ(document.EXIF(), ReadEXIFFile("host-image-test.jpg"));
    std::remove("host-image-test.jpg");
}

TEST(ImageFileTest, SelectionMasksMustMatchTheDocument)
{
    HostDocument mask(7, 5, 1, 2);
    mask.SetSample(1, 0, 0, 32768);
    mask.SetSample(2, 0, 0, 16384);
    WriteImageFile(mask, "host-mask-test.png");
    // Host-range samples become mask bytes: 32768 gives 255, 16384 gives 127.5, rounded to 128,
    // and 0 stays 0.
    const std::vector<uint8_t> bytes = ReadSelectionMask("host-mask-test.png", 7, 5);
    EXPECT_EQ(std::vector<uint8_t>({0, 255, 128}), std::vector<uint8_t>(bytes.begin(), bytes.begin() + 3));
    try
    {
        // A width that differs from the document's is refused with a message naming the expected
        // size.
        ReadSelectionMask("host-mask-test.png", 8, 5);
        ADD_FAILURE();
    }
    catch (const HostError& error)
    {
        EXPECT_EQ(std::string("the selection mask host-mask-test.png must be a grey image of 8 x 5 pixels"),
                  error.what());
    }
    std::remove("host-mask-test.png");
}

TEST(ImageFileTest, OtherFilesAreRefused)
{
    WriteFile("host-image-test.txt", {'h', 'e', 'l', 'l', 'o'});
    try
    {
        // The file is refused by its contents, not by its name.
        ReadImageFile("host-image-test.txt");
        ADD_FAILURE();
    }
    catch (const HostError& error)
    {
        EXPECT_EQ(std::string("host-image-test.txt is neither a PNG nor a JPEG file"), error.what());
    }
    std::remove("host-image-test.txt");
}

TEST(ImageFileTest, TransparencyIsKeptByteForByte)
{
    // Grey and colour layers with alpha at both depths; the document's own samples take the
    // host's range, the alpha keeps the file's values.
    for (const LodePNGColorType type : {LCT_GREY_ALPHA, LCT_RGBA})
        for (unsigned bitDepth : {8u, 16u})
        {
            const unsigned channels = type == LCT_RGBA ? 4 : 2;
            // The raw bytes form a pattern, i * 37 + 11 modulo 256, with no meaning as an image.
            std::vector<unsigned char> raw(7 * 5 * channels * (bitDepth / 8));
            for (size_t i = 0; i < raw.size(); ++i)
                raw[i] = static_cast<unsigned char>(i * 37 + 11);
            ASSERT_EQ(0u, lodepng::encode("host-alpha-test.png", raw, 7, 5, type, bitDepth));
            HostDocument document = ReadImageFile("host-alpha-test.png");
            EXPECT_TRUE(document.HasAlpha());
            // Alpha is not counted as a plane: RGBA gives 3 planes and grey with alpha 1.
            EXPECT_EQ(int(channels - 1), document.Planes());
            WriteImageFile(std::move(document), "host-alpha-copy.png");

            std::vector<unsigned char> copy;
            unsigned width = 0, height = 0;
            ASSERT_EQ(0u, lodepng::decode(copy, width, height, "host-alpha-copy.png", type, bitDepth));
            ASSERT_EQ(raw.size(), copy.size());
            // 16-bit colour passes through the host's range (nearest values); alpha is untouched.
            const size_t sampleBytes = bitDepth / 8, pixelBytes = channels * sampleBytes;
            for (size_t i = 0; i < raw.size(); ++i)
                if (bitDepth == 8 || i % pixelBytes >= pixelBytes - sampleBytes)
                {
                    ASSERT_EQ(raw[i], copy[i])
                        << "byte " << i << " of " << channels << " channels of " << bitDepth << " bits";
                }
        }
    std::remove("host-alpha-test.png");
    std::remove("host-alpha-copy.png");
}

TEST(ImageFileTest, AnImageBeyondTheProcessIsRefusedBeforeItsPixelsAreRead)
{
    // A header that promises 32767 x 32767 16-bit RGB pixels (6 GB), and no pixels.
    std::vector<unsigned char> png;
    lodepng::State state;
    state.info_raw.colortype = LCT_RGB;
    state.info_raw.bitdepth = 16;
    state.info_png.color.colortype = LCT_RGB;
    state.info_png.color.bitdepth = 16;
    // With automatic conversion off, the encoder keeps 16-bit RGB in the file header.
    state.encoder.auto_convert = 0;
    std::vector<unsigned char> tiny(6, 0);
    ASSERT_EQ(0u, lodepng::encode(png, tiny, 1, 1, state));
    // After the 8-byte signature and the chunk's length and type, bytes 16..23 hold width and
    // height. Each becomes 0x00007FFF.
    png[16] = png[20] = 0; // width and height, big-endian, become 32767
    png[17] = png[21] = 0;
    png[18] = png[22] = 0x7F;
    png[19] = png[23] = 0xFF;
    // The chunk starting at byte 8 gets a new CRC so the edited header is still accepted.
    lodepng_chunk_generate_crc(png.data() + 8);
    WriteFile("host-huge-test.png", std::vector<uint8_t>(png.begin(), png.end()));
    try
    {
        ReadImageFile("host-huge-test.png");
        ADD_FAILURE();
    }
    catch (const HostError& error)
    {
        // 32767 * 32767 pixels * 6 bytes = 6442057734 bytes, which is 6143 whole MB.
        EXPECT_EQ(
            std::string("not enough memory for a 32767 x 32767 image (6143 MB of pixels exceed this 32-bit process)"),
            error.what());
    }
    std::remove("host-huge-test.png");
}
