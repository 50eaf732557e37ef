/*
 * Recognises a JPEG by its start-of-image marker and walks the marker segments after it, up to the
 * first scan or end of image. It returns the payload of the first APP1 segment that begins with
 * the Exif header, without that header.
 */
#include "JpegExif.h"

#include <cstring>

namespace
{
const uint8_t kMarker = 0xFF;
const uint8_t kStartOfImage = 0xD8;
const uint8_t kStartOfScan = 0xDA;
const uint8_t kEndOfImage = 0xD9;
const uint8_t kApp1 = 0xE1;
const char kExifHeader[6] = {'E', 'x', 'i', 'f', 0, 0};
}

bool IsJpeg(const std::vector<uint8_t>& bytes)
{
    return bytes.size() >= 2 && bytes[0] == kMarker && bytes[1] == kStartOfImage;
}

std::vector<uint8_t> ExtractJpegExif(const std::vector<uint8_t>& jpeg)
{
    if (!IsJpeg(jpeg))
        return {};
    size_t offset = 2;
    // Each segment: FF, marker, 16-bit big-endian length that counts itself but not the marker.
    while (offset + 4 <= jpeg.size() && jpeg[offset] == kMarker)
    {
        const uint8_t marker = jpeg[offset + 1];
        if (marker == kStartOfScan || marker == kEndOfImage)
            break;
        const size_t length = (size_t(jpeg[offset + 2]) << 8) | jpeg[offset + 3];
        // A length below 2 cannot count itself, and a segment running past the file ends the walk.
        // For example, FF E1 00 10 spans 2 + 16 = 18 bytes from its marker.
        if (length < 2 || offset + 2 + length > jpeg.size())
            break;
        const uint8_t* payload = jpeg.data() + offset + 4;
        const size_t payloadSize = length - 2;
        if (marker == kApp1 && payloadSize >= sizeof kExifHeader &&
            std::memcmp(payload, kExifHeader, sizeof kExifHeader) == 0)
            return std::vector<uint8_t>(payload + sizeof kExifHeader, payload + payloadSize);
        offset += 2 + length;
    }
    return {};
}
