#ifndef HOSTTYPES_H
#define HOSTTYPES_H

#include <cstddef>
#include <cstdint>

// Scalar and small record types of the host's filter interface.

typedef int16_t PSOSErr;         // result of host procedures and of a filter call
typedef int32_t PSSPErr;         // result of basic-suite procedures (often a four-character code)
typedef unsigned char PSBoolean; // 0 false, anything else true
typedef int32_t PSFixed;         // 16.16 fixed point: 0x00010000 is 1.0

// A four-character code as the 32-bit number the interface compares: 'EXIF' = 0x45584946.
constexpr uint32_t PSFourCharCode(const char (&code)[5])
{
    return (uint32_t(uint8_t(code[0])) << 24) | (uint32_t(uint8_t(code[1])) << 16) | (uint32_t(uint8_t(code[2])) << 8) |
           uint32_t(uint8_t(code[3]));
}

constexpr PSFixed kPSFixedOne = 0x00010000;

// The host's 16-bit rectangle; bottom and right are exclusive.
struct PSRect
{
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
};

// The host's 32-bit rectangle (pixel-map bounds and display source rectangles).
struct PSVRect
{
    int32_t top;
    int32_t left;
    int32_t bottom;
    int32_t right;
};

// A 16-bit point, vertical first (imageSize is {height, width}).
struct PSPoint
{
    int16_t v;
    int16_t h;
};

// A host memory handle. Its block is the host's own business; a filter reaches the bytes only
// through the handle procedures.
struct PSHandleBlock;
typedef PSHandleBlock* PSHandle;

static_assert(sizeof(PSRect) == 8, "host Rect is four 16-bit values");
static_assert(sizeof(PSVRect) == 16, "host VRect is four 32-bit values");
static_assert(sizeof(PSPoint) == 4, "host Point is two 16-bit values");

#endif
