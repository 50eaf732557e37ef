#ifndef SAMPLEMAPPING_H
#define SAMPLEMAPPING_H

#include <cstdint>

// 16-bit image files use 0 .. 65535; the host's 16-bit documents use 0 .. 32768. Both directions
// take the nearest value, so a document sample survives a write and a read unchanged.
// Nearest integer to value * to / from, halves rounded up.
uint16_t ScaleToNearest(uint32_t value, uint32_t to, uint32_t from);

uint16_t FileToHost16(uint16_t fileValue);
uint16_t HostToFile16(uint16_t hostValue);

#endif
