/*
 * Builds unsigned 16- and 32-bit values from bytes by shifts, whatever the machine's own order.
 */
#ifndef XBYTEORDER_H
#define XBYTEORDER_H

#include <cstdint>

// Unsigned values from bytes in a given byte order, whatever the machine's.
inline std::uint16_t ReadLittleEndian16(const unsigned char* bytes)
{
    return std::uint16_t(bytes[0] | bytes[1] << 8);
}

inline std::uint32_t ReadLittleEndian32(const unsigned char* bytes)
{
    // Each byte is widened to 32 bits before shifting, so a top byte of 0xFF shifted by 24 does
    // not land in a signed int's sign bit.
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

inline std::uint16_t ReadBigEndian16(const unsigned char* bytes)
{
    return std::uint16_t(bytes[0] << 8 | bytes[1]);
}

inline std::uint32_t ReadBigEndian32(const unsigned char* bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
           std::uint32_t(bytes[3]);
}

#endif
