#ifndef HOSTPOISON_H
#define HOSTPOISON_H

#include <cstdint>

// What the strict host puts where a filter must not find plausible pixels.

// An output sample that no filter has written yet, by its place in the document. 16-bit poison
// lies above the host's range (0 .. 32768), where no written sample can be; 8-bit poison is any
// byte, so there only a wrong image shows it.
inline uint16_t OutputPoison(int x, int y, int plane, int bytesPerSample)
{
    const uint32_t hash = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u ^ uint32_t(plane) * 0xC2B2AE3Du;
    return bytesPerSample == 1 ? uint16_t(hash >> 24) : uint16_t(0x8001u + (hash >> 17) % 0x7FFFu);
}

// The bytes between a buffer's samples: the padding at the end of each row and the planes that
// were not asked for.
const uint8_t kPaddingPoison = 0xA5;

#endif
