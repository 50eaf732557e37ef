/*
 * Keeps a TIFF block's IFD entries in a map keyed by (IFD index, tag) and decodes their first
 * value by type. Every typed getter goes through FindEntry and FirstBytes, which assert that the
 * key exists, the type matches and enough bytes are held. The getters then read the stored bytes
 * as little-endian whatever the source's byte order, and casts give the signed variants. Callers
 * must test presence and type before reading.
 */
#include "XTIFFEntries.h"

#include <climits>
#include <cstddef>
#include <cstring>

#include "XAssert.h"
#include "XByteOrder.h"

void XTIFFEntries::SetEntry(int ifdIndex, int tag, int type, int count, const std::vector<unsigned char>& bytes)
{
    const XTIFFEntry entry = {type, count, bytes};
    // std::map::insert leaves an existing value untouched, so a repeated tag in the block is
    // dropped rather than overwriting the first.
    entries.insert(std::make_pair(Key(ifdIndex, tag), entry));
}

bool XTIFFEntries::HasEntry(int ifdIndex, int tag) const
{
    return entries.count(Key(ifdIndex, tag)) != 0;
}

bool XTIFFEntries::HasEntries(const std::vector<Key>& keys) const
{
    // Stops at the first missing key.
    for (const Key& key : keys)
        if (!HasEntry(key.first, key.second))
            return false;
    return true;
}

bool XTIFFEntries::HasEntryOfType(int ifdIndex, int tag, int type) const
{
    const std::map<Key, XTIFFEntry>::const_iterator found = entries.find(Key(ifdIndex, tag));
    // A present entry of another type answers false, so callers can guard typed getters with this
    // one test.
    return found != entries.end() && found->second.type == type;
}

std::vector<XTIFFEntries::Key> XTIFFEntries::GetKeys() const
{
    std::vector<Key> keys;
    // The map's order makes the list sorted by IFD index, then tag.
    for (const auto& entry : entries)
        keys.push_back(entry.first);
    return keys;
}

const XTIFFEntry& XTIFFEntries::FindEntry(int ifdIndex, int tag) const
{
    const std::map<Key, XTIFFEntry>::const_iterator found = entries.find(Key(ifdIndex, tag));
    XASSERT(found != entries.end());
    return found->second;
}

int XTIFFEntries::GetType(int ifdIndex, int tag) const
{
    return FindEntry(ifdIndex, tag).type;
}

const unsigned char* XTIFFEntries::FirstBytes(int ifdIndex, int tag, int type, std::size_t byteCount) const
{
    const XTIFFEntry& entry = FindEntry(ifdIndex, tag);
    XASSERT(entry.type == type);
    // An entry set by hand may hold fewer bytes than its type needs.
    XASSERT(entry.bytes.size() >= byteCount);
    return entry.bytes.data();
}

std::uint8_t XTIFFEntries::GetByte(int ifdIndex, int tag) const
{
    // Only the first component is read, even when count is larger.
    return *FirstBytes(ifdIndex, tag, kTIFFByte, 1);
}

std::int8_t XTIFFEntries::GetSignedByte(int ifdIndex, int tag) const
{
    return std::int8_t(*FirstBytes(ifdIndex, tag, kTIFFSignedByte, 1));
}

std::uint16_t XTIFFEntries::GetShort(int ifdIndex, int tag) const
{
    return ReadLittleEndian16(FirstBytes(ifdIndex, tag, kTIFFShort, 2));
}

std::int16_t XTIFFEntries::GetSignedShort(int ifdIndex, int tag) const
{
    // The cast reinterprets the 16 bits, e.g. bytes FE FF give 0xFFFE, then -2.
    return std::int16_t(ReadLittleEndian16(FirstBytes(ifdIndex, tag, kTIFFSignedShort, 2)));
}

std::uint32_t XTIFFEntries::GetLong(int ifdIndex, int tag) const
{
    return ReadLittleEndian32(FirstBytes(ifdIndex, tag, kTIFFLong, 4));
}

std::int32_t XTIFFEntries::GetSignedLong(int ifdIndex, int tag) const
{
    return std::int32_t(ReadLittleEndian32(FirstBytes(ifdIndex, tag, kTIFFSignedLong, 4)));
}

float XTIFFEntries::GetFloat(int ifdIndex, int tag) const
{
    const std::uint32_t bits = ReadLittleEndian32(FirstBytes(ifdIndex, tag, kTIFFFloat, 4));
    float value;
    // memcpy carries the IEEE bit pattern into the float without breaking the aliasing rules a
    // pointer cast would.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::pair<std::uint32_t, std::uint32_t> XTIFFEntries::GetUnsignedRationalParts(int ifdIndex, int tag) const
{
    const unsigned char* bytes = FirstBytes(ifdIndex, tag, kTIFFRational, 8);
    // The numerator is in the first four bytes and the denominator in the next four; e.g. 1C 00 00
    // 00 0A 00 00 00 gives (28, 10).
    return std::make_pair(ReadLittleEndian32(bytes), ReadLittleEndian32(bytes + 4));
}

boost::rational<long> XTIFFEntries::GetRational(int ifdIndex, int tag) const
{
    const std::pair<std::uint32_t, std::uint32_t> parts = GetUnsignedRationalParts(ifdIndex, tag);
    // The components are taken as 32-bit longs, as on the 32-bit build; the rational
    // type would divide by zero, and negating the smallest 32-bit value (to make the
    // denominator positive, or in its greatest common divisor) overflows.
    const std::int32_t numerator = std::int32_t(parts.first);
    const std::int32_t denominator = std::int32_t(parts.second);
    XASSERT(denominator != 0);
    XASSERT(numerator != INT32_MIN && denominator != INT32_MIN);
    // For example, parts (28, 10) give 14/5 after reduction, and a numerator of 0xFFFFFFFF becomes
    // -1.
    return boost::rational<long>(numerator, denominator);
}

std::string XTIFFEntries::GetText(int ifdIndex, int tag) const
{
    const XTIFFEntry& entry = FindEntry(ifdIndex, tag);
    XASSERT(entry.type == kTIFFASCII);
    const std::vector<unsigned char>& bytes = entry.bytes;
    std::size_t length = 0;
    // For example, "ABC\0\0" gives "ABC"; with no zero byte, every byte is kept.
    while (length < bytes.size() && bytes[length] != 0)
        ++length;
    return std::string(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
}
