#ifndef XTIFFENTRIES_H
#define XTIFFENTRIES_H

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/rational.hpp>

// The TIFF type codes of the entries.
enum XTIFFType
{
    kTIFFByte = 1,
    kTIFFASCII = 2,
    kTIFFShort = 3,
    kTIFFLong = 4,
    kTIFFRational = 5,
    kTIFFSignedByte = 6,
    kTIFFUndefined = 7,
    kTIFFSignedShort = 8,
    kTIFFSignedLong = 9,
    kTIFFSignedRational = 10,
    kTIFFFloat = 11,
    kTIFFDouble = 12
};

// One entry of an IFD as the table keeps it: the TIFF type, the number of components
// (two per rational value) and the components' bytes, each component little-endian
// whatever the byte order of the block it came from.
struct XTIFFEntry
{
    int type;
    int count;
    std::vector<unsigned char> bytes;
};

// The entries of a TIFF block keyed by (IFD index, tag), ordered by IFD index, then by
// tag. The typed getters return the first value of an entry; asking for a missing key
// or for a type the entry does not have fails an assertion, so callers that read data
// from outside test with HasEntryOfType first.
class XTIFFEntries
{
public:
    typedef std::pair<int, int> Key;

    // Inserts the entry unless the key is present: the first occurrence of a tag wins.
    void SetEntry(int ifdIndex, int tag, int type, int count, const std::vector<unsigned char>& bytes);

    bool HasEntry(int ifdIndex, int tag) const;
    // Whether every key is present (true for an empty list).
    bool HasEntries(const std::vector<Key>& keys) const;
    // Whether the entry is present with the given type.
    bool HasEntryOfType(int ifdIndex, int tag, int type) const;
    // The keys in table order.
    std::vector<Key> GetKeys() const;

    const XTIFFEntry& FindEntry(int ifdIndex, int tag) const;
    int GetType(int ifdIndex, int tag) const;

    std::uint8_t GetByte(int ifdIndex, int tag) const;
    std::int8_t GetSignedByte(int ifdIndex, int tag) const;
    std::uint16_t GetShort(int ifdIndex, int tag) const;
    std::int16_t GetSignedShort(int ifdIndex, int tag) const;
    std::uint32_t GetLong(int ifdIndex, int tag) const;
    std::int32_t GetSignedLong(int ifdIndex, int tag) const;
    float GetFloat(int ifdIndex, int tag) const;
    // The first two components as numerator and denominator, each a 32-bit long,
    // reduced. A zero denominator, or a component of -2^31, fails an assertion.
    boost::rational<long> GetRational(int ifdIndex, int tag) const;
    // The first two components as unsigned numerator and denominator, unreduced.
    std::pair<std::uint32_t, std::uint32_t> GetUnsignedRationalParts(int ifdIndex, int tag) const;
    // The bytes up to the first zero byte, or all of them.
    std::string GetText(int ifdIndex, int tag) const;

private:
    // The entry's first `byteCount` bytes, after checking its type.
    const unsigned char* FirstBytes(int ifdIndex, int tag, int type, std::size_t byteCount) const;

    std::map<Key, XTIFFEntry> entries;
};

#endif
