#ifndef XEXIFREADER_H
#define XEXIFREADER_H

#include <cstdint>
#include <string>
#include <vector>

#include <boost/rational.hpp>
#include <boost/shared_ptr.hpp>

#include "XTIFFEntries.h"

class XDataReader;

// Reads an EXIF block (TIFF layout: byte-order mark, IFD 0 and the EXIF IFD that tag
// 34665 of IFD 0 points to) into a table of entries, IFD 0 under index 0 and the EXIF
// IFD under index 2. The block comes from outside, so every read is checked against
// its size: a damaged header gives an empty table, and an entry whose value lies
// (partly) outside the block, of an unknown type or with no value is left out. The
// constructor never fails on the block's content; the getters are those of
// XTIFFEntries.
class XEXIFReader
{
public:
    enum
    {
        kIFD0 = 0,
        kEXIFIFD = 2,
        kEXIFIFDPointerTag = 34665
    };
    enum ByteOrder
    {
        kBigEndian = 0,
        kLittleEndian = 1,
        kNoByteOrder = -1
    };

    // Reads the whole block at once; an empty source reads nothing.
    explicit XEXIFReader(const boost::shared_ptr<XDataReader>& source);

    // Whether IFD 0 points to an EXIF IFD that lies in the block.
    bool HasEXIFIFD() const;
    const XTIFFEntries& GetEntries() const;

    bool HasEntry(int ifdIndex, int tag) const;
    bool HasEntries(const std::vector<XTIFFEntries::Key>& keys) const;
    bool HasEntryOfType(int ifdIndex, int tag, int type) const;
    const XTIFFEntry& FindEntry(int ifdIndex, int tag) const;
    int GetType(int ifdIndex, int tag) const;
    std::uint8_t GetByte(int ifdIndex, int tag) const;
    std::int8_t GetSignedByte(int ifdIndex, int tag) const;
    std::uint16_t GetShort(int ifdIndex, int tag) const;
    std::int16_t GetSignedShort(int ifdIndex, int tag) const;
    std::uint32_t GetLong(int ifdIndex, int tag) const;
    std::int32_t GetSignedLong(int ifdIndex, int tag) const;
    float GetFloat(int ifdIndex, int tag) const;
    boost::rational<long> GetRational(int ifdIndex, int tag) const;
    std::string GetText(int ifdIndex, int tag) const;

    // The first value of an entry of any integer type: BYTE and SHORT zero-extended,
    // SBYTE and SSHORT sign-extended, LONG and SLONG as they are (LONG wraps into int).
    // Any other type fails an assertion.
    int GetInteger(int ifdIndex, int tag) const;

    // Bytes per component of a TIFF type (rationals count as two 4-byte components);
    // 0 for a type code that TIFF does not define here.
    static int ComponentSize(int type);
    // kLittleEndian for "I" not followed by "M", kBigEndian for "M" after anything but
    // "I", else kNoByteOrder.
    static ByteOrder CheckByteOrderMark(const unsigned char* bytes);

    // Unsigned values at `bytes` in the block's byte order.
    std::uint16_t ReadU16(const unsigned char* bytes) const;
    std::uint32_t ReadU32(const unsigned char* bytes) const;

private:
    // Reads the IFD at `offset` under `ifdIndex`; false when its entry count lies
    // outside the block.
    bool ReadIFD(std::uint64_t offset, int ifdIndex);
    void ReadEntry(const unsigned char* entry, int ifdIndex);
    // The component bytes of a value turned little-endian.
    std::vector<unsigned char> CopyValuesToHostOrder(const unsigned char* values, std::uint64_t count,
                                                     int componentSize) const;

    std::vector<unsigned char> block;
    ByteOrder byteOrder;
    std::uint32_t ifd0Offset;
    XTIFFEntries entries;
    bool hasEXIFIFD;
    std::uint64_t storedBytes;
};

#endif
