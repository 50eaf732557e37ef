/*
 * Parses an EXIF block held in memory: the constructor copies the source into block, takes the
 * byte order from its first two bytes, reads IFD 0 at the offset in bytes 4 to 7, then reads the
 * EXIF IFD when IFD 0 holds a LONG pointer to it. ReadIFD hands each 12-byte entry to ReadEntry,
 * which bounds-checks and caps the value bytes before storing them, little-endian, in entries.
 */
#include "XEXIFReader.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "XAssert.h"
#include "XByteOrder.h"
#include "XDataReader.h"
#include "XMemoryLock.h"

namespace
{
// The header: two order bytes, two bytes not read here, and the four-byte offset of IFD 0.
const std::uint64_t kHeaderSize = 8;
// An entry: tag, type, count and a four-byte value field, at offsets 0, 2, 4 and 8.
const std::uint64_t kEntrySize = 12;
// Values that fit in this many bytes lie in the entry's value field; longer ones lie at the offset
// it holds.
const std::uint64_t kValueFieldSize = 4;
// Values stored for all entries together. Each of up to 65535 distinct tags may point
// at the same large range of the block; without a bound a crafted block of a few
// hundred kilobytes would ask for gigabytes.
const std::uint64_t kMaximumStoredBytes = 16u << 20;

bool IsRational(int type)
{
    return type == kTIFFRational || type == kTIFFSignedRational;
}
}

XEXIFReader::XEXIFReader(const boost::shared_ptr<XDataReader>& source)
    : byteOrder(kNoByteOrder), ifd0Offset(0), hasEXIFIFD(false), storedBytes(0)
{
    // Without a source or a full header the reader keeps kNoByteOrder, an empty block and no
    // entries.
    if (!source)
        return;
    const std::uint32_t size = source->GetSize();
    if (size < kHeaderSize)
        return;
    // The whole source is copied into block; every later read and bound check uses that copy.
    XSharedLockableMemory copy = source->Read(0, size);
    XMemoryLock lock(&copy);
    const unsigned char* bytes = static_cast<const unsigned char*>(lock.GetData());
    block.assign(bytes, bytes + size);

    byteOrder = CheckByteOrderMark(block.data());
    if (byteOrder == kNoByteOrder)
        return;
    // An IFD 0 offset outside the block makes ReadIFD return false and leaves the table empty.
    ifd0Offset = ReadU32(block.data() + 4);
    ReadIFD(ifd0Offset, kIFD0);
    // The pointer must be a LONG; any other type leaves the block without an EXIF IFD.
    if (entries.HasEntryOfType(kIFD0, kEXIFIFDPointerTag, kTIFFLong))
        hasEXIFIFD = ReadIFD(entries.GetLong(kIFD0, kEXIFIFDPointerTag), kEXIFIFD);
}

bool XEXIFReader::ReadIFD(std::uint64_t offset, int ifdIndex)
{
    // Offsets and sizes are computed in 64 bits, where no sum of 32-bit values wraps.
    if (offset + 2 > block.size())
        return false;
    // The entry count is two bytes; with a count of 3 at offset 8, the entries start at 10, 22 and
    // 34.
    const std::uint64_t count = ReadU16(block.data() + offset);
    const std::uint64_t firstEntry = offset + 2;
    for (std::uint64_t index = 0; index < count; ++index)
    {
        const std::uint64_t entry = firstEntry + index * kEntrySize;
        // A truncated table keeps the entries that lie wholly in the block.
        if (entry + kEntrySize > block.size())
            break;
        ReadEntry(block.data() + entry, ifdIndex);
    }
    return true;
}

void XEXIFReader::ReadEntry(const unsigned char* entry, int ifdIndex)
{
    const int tag = ReadU16(entry);
    const int type = ReadU16(entry + 2);
    const int componentSize = ComponentSize(type);
    // Unknown types are skipped, as TIFF readers must; a count of 0 has no value; the
    // first occurrence of a tag wins, so a later one need not be copied.
    std::uint64_t count = ReadU32(entry + 4);
    if (componentSize == 0 || count == 0 || entries.HasEntry(ifdIndex, tag))
        return;
    // A RATIONAL holds two LONGs per value: count 2 becomes 4 components and 16 bytes.
    if (IsRational(type))
        count *= 2;
    const std::uint64_t byteCount = count * std::uint64_t(componentSize);
    const unsigned char* values = entry + 8;
    // A SHORT with count 2 (4 bytes) is taken from the entry itself; with count 3 (6 bytes) it is
    // read at the offset in the value field.
    if (byteCount > kValueFieldSize)
    {
        const std::uint64_t valueOffset = ReadU32(entry + 8);
        if (valueOffset + byteCount > block.size())
            return;
        values = block.data() + valueOffset;
    }
    // The cap counts bytes already kept across both IFDs: an entry that would pass 16 MiB is
    // dropped, though a smaller later one may still fit; the INT_MAX test keeps the count within
    // an int.
    if (storedBytes + byteCount > kMaximumStoredBytes || count > std::uint64_t(INT_MAX))
        return;
    storedBytes += byteCount;
    entries.SetEntry(ifdIndex, tag, type, int(count), CopyValuesToHostOrder(values, count, componentSize));
}

std::vector<unsigned char> XEXIFReader::CopyValuesToHostOrder(const unsigned char* values, std::uint64_t count,
                                                              int componentSize) const
{
    // The size fits because ReadEntry calls this only for values within the 16 MiB cap.
    std::vector<unsigned char> bytes(values, values + count * componentSize);
    // Big-endian values have each component reversed, so the SHORT bytes 01 02 become 02 01 and
    // stored values are little-endian on any machine.
    if (byteOrder == kBigEndian)
        for (std::uint64_t component = 0; component < count; ++component)
            std::reverse(bytes.begin() + std::ptrdiff_t(component * componentSize),
                         bytes.begin() + std::ptrdiff_t((component + 1) * componentSize));
    return bytes;
}

bool XEXIFReader::HasEXIFIFD() const
{
    return hasEXIFIFD;
}

const XTIFFEntries& XEXIFReader::GetEntries() const
{
    return entries;
}

// This query and those below forward to entries, so they see only what ReadEntry kept.
bool XEXIFReader::HasEntry(int ifdIndex, int tag) const
{
    return entries.HasEntry(ifdIndex, tag);
}

bool XEXIFReader::HasEntries(const std::vector<XTIFFEntries::Key>& keys) const
{
    return entries.HasEntries(keys);
}

bool XEXIFReader::HasEntryOfType(int ifdIndex, int tag, int type) const
{
    return entries.HasEntryOfType(ifdIndex, tag, type);
}

const XTIFFEntry& XEXIFReader::FindEntry(int ifdIndex, int tag) const
{
    return entries.FindEntry(ifdIndex, tag);
}

int XEXIFReader::GetType(int ifdIndex, int tag) const
{
    return entries.GetType(ifdIndex, tag);
}

std::uint8_t XEXIFReader::GetByte(int ifdIndex, int tag) const
{
    return entries.GetByte(ifdIndex, tag);
}

std::int8_t XEXIFReader::GetSignedByte(int ifdIndex, int tag) const
{
    return entries.GetSignedByte(ifdIndex, tag);
}

std::uint16_t XEXIFReader::GetShort(int ifdIndex, int tag) const
{
    return entries.GetShort(ifdIndex, tag);
}

std::int16_t XEXIFReader::GetSignedShort(int ifdIndex, int tag) const
{
    return entries.GetSignedShort(ifdIndex, tag);
}

std::uint32_t XEXIFReader::GetLong(int ifdIndex, int tag) const
{
    return entries.GetLong(ifdIndex, tag);
}

std::int32_t XEXIFReader::GetSignedLong(int ifdIndex, int tag) const
{
    return entries.GetSignedLong(ifdIndex, tag);
}

float XEXIFReader::GetFloat(int ifdIndex, int tag) const
{
    return entries.GetFloat(ifdIndex, tag);
}

boost::rational<long> XEXIFReader::GetRational(int ifdIndex, int tag) const
{
    return entries.GetRational(ifdIndex, tag);
}

std::string XEXIFReader::GetText(int ifdIndex, int tag) const
{
    return entries.GetText(ifdIndex, tag);
}

int XEXIFReader::GetInteger(int ifdIndex, int tag) const
{
    switch (GetType(ifdIndex, tag))
    {
    case kTIFFByte:
        return GetByte(ifdIndex, tag);
    case kTIFFSignedByte:
        return GetSignedByte(ifdIndex, tag);
    case kTIFFShort:
        return GetShort(ifdIndex, tag);
    case kTIFFSignedShort:
        return GetSignedShort(ifdIndex, tag);
    case kTIFFLong:
        return int(GetLong(ifdIndex, tag));
    case kTIFFSignedLong:
        return GetSignedLong(ifdIndex, tag);
    }
    // Reached for FLOAT, RATIONAL, text and every other non-integer type.
    XASSERT(false);
    return 0;
}

int XEXIFReader::ComponentSize(int type)
{
    switch (type)
    {
    case kTIFFByte:
    case kTIFFASCII:
    case kTIFFSignedByte:
    case kTIFFUndefined:
        return 1;
    case kTIFFShort:
    case kTIFFSignedShort:
        return 2;
    case kTIFFLong:
    case kTIFFSignedLong:
    case kTIFFFloat:
    case kTIFFRational:
    case kTIFFSignedRational:
        return 4;
    case kTIFFDouble:
        return 8;
    }
    // Unknown type codes get 0, which makes ReadEntry skip the entry.
    return 0;
}

XEXIFReader::ByteOrder XEXIFReader::CheckByteOrderMark(const unsigned char* bytes)
{
    // Only the two bytes are compared: 'II' gives little-endian and 'MM' big-endian, while 'IM' or
    // two other letters give no order.
    const bool firstIsI = bytes[0] == 'I';
    const bool secondIsM = bytes[1] == 'M';
    if (firstIsI && !secondIsM)
        return kLittleEndian;
    if (!firstIsI && secondIsM)
        return kBigEndian;
    return kNoByteOrder;
}

std::uint16_t XEXIFReader::ReadU16(const unsigned char* bytes) const
{
    // Any order but kBigEndian, kNoByteOrder included, reads as little-endian.
    return byteOrder == kBigEndian ? ReadBigEndian16(bytes) : ReadLittleEndian16(bytes);
}

std::uint32_t XEXIFReader::ReadU32(const unsigned char* bytes) const
{
    return byteOrder == kBigEndian ? ReadBigEndian32(bytes) : ReadLittleEndian32(bytes);
}
