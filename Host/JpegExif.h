#ifndef JPEGEXIF_H
#define JPEGEXIF_H

#include <cstdint>
#include <vector>

// The EXIF block (TIFF layout) of a JPEG file's first APP1 "Exif" segment; empty when the file
// has none. Segments are walked with their lengths checked against the file; a damaged file
// yields what was found before the damage.
std::vector<uint8_t> ExtractJpegExif(const std::vector<uint8_t>& jpeg);

bool IsJpeg(const std::vector<uint8_t>& bytes);

#endif
