#ifndef HOSTIMAGEFILE_H
#define HOSTIMAGEFILE_H

#include <cstdint>
#include <string>
#include <vector>

#include "HostDocument.h"

// Image files of the stand-in host. Reading takes PNG (grey or colour, 8 or 16 bits; palettes
// are resolved to RGB; an alpha channel, a transparent colour or a palette's alpha becomes the
// document's transparency) and JPEG (8-bit grey or RGB, with the EXIF block of its APP1 segment).
// 16-bit samples are mapped to the host's 0 .. 32768; the transparency keeps the file's values (a
// transparent colour gives 0 where a pixel has it, the maximum elsewhere). An image beyond what the
// host takes (ImageBytes) is refused from its header.
// Writing makes a PNG of the document's planes, transparency and depth. Failures throw
// HostError, also when an image does not fit into memory.
HostDocument ReadImageFile(const std::string& path);
void WriteImageFile(const HostDocument& document, const std::string& path);
// The same for a document that is not needed afterwards: its samples are converted in their own
// memory (the document is left without samples).
void WriteImageFile(HostDocument&& document, const std::string& path);

// A selection mask: a grey image of the document's size, 0 = not selected, 16-bit masks reduced
// to bytes by the nearest value.
std::vector<uint8_t> ReadSelectionMask(const std::string& path, int width, int height);

// An EXIF block: the APP1 block of a JPEG file, or the file's bytes as they are (a TIFF block).
std::vector<uint8_t> ReadEXIFFile(const std::string& path);

std::vector<uint8_t> ReadFileBytes(const std::string& path);

#endif
