#ifndef EXIFTESTSUPPORT_H
#define EXIFTESTSUPPORT_H

#include <cstdint>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "XDataReader.h"

typedef std::vector<unsigned char> Bytes;

// A byte source over bytes of the test's own.
class MemoryDataReader : public XDataReader
{
public:
    explicit MemoryDataReader(const Bytes& bytes);
    XSharedLockableMemory Read(std::uint32_t offset, std::uint32_t count) override;
    std::uint32_t GetSize() const override;

private:
    Bytes bytes;
};

boost::shared_ptr<XDataReader> ReaderOver(const Bytes& bytes);

// One IFD entry as it is to be written: the value's bytes in the block's byte order
// (inline when they fit in 4 bytes, else placed after the IFDs), or, with
// `rawValueField`, the 4-byte value field exactly as given (to point anywhere).
struct EntrySpec
{
    int tag;
    int type;
    std::uint32_t count;
    Bytes value;
    bool rawValueField;
};

// Builds EXIF blocks byte by byte: header, IFD 0 at offset 8, optionally the EXIF IFD
// right after it (IFD 0 then gets the pointer tag 34665 as its last entry), then the
// values that do not fit in their entries, in entry order.
class ExifBlockBuilder
{
public:
    explicit ExifBlockBuilder(bool bigEndian);

    // Values in the block's byte order.
    Bytes U16(std::uint16_t value) const;
    Bytes U32(std::uint32_t value) const;
    Bytes Rational(std::uint32_t numerator, std::uint32_t denominator) const;
    static Bytes Text(const std::string& text); // with its terminating zero

    ExifBlockBuilder& Ifd0(int tag, int type, std::uint32_t count, const Bytes& value);
    ExifBlockBuilder& Exif(int tag, int type, std::uint32_t count, const Bytes& value);
    // An entry whose value field is `field` itself, whatever its count.
    ExifBlockBuilder& Ifd0Raw(int tag, int type, std::uint32_t count, std::uint32_t field);
    ExifBlockBuilder& ExifRaw(int tag, int type, std::uint32_t count, std::uint32_t field);
    // Short-hands for the common types.
    ExifBlockBuilder& Ifd0Text(int tag, const std::string& text);
    ExifBlockBuilder& ExifText(int tag, const std::string& text);
    ExifBlockBuilder& ExifRational(int tag, std::uint32_t numerator, std::uint32_t denominator);
    ExifBlockBuilder& ExifShort(int tag, std::uint16_t value);
    // Writes an EXIF IFD even when it has no entries.
    ExifBlockBuilder& WithExifIfd();

    Bytes Build() const;

private:
    void Append16(Bytes& out, std::uint16_t value) const;
    void Append32(Bytes& out, std::uint32_t value) const;

    bool bigEndian;
    bool exifIfd;
    std::vector<EntrySpec> ifd0;
    std::vector<EntrySpec> exif;
};

// Keeps an input as a seed of the fuzz target `corpus` (the file `name` in the folder
// PELLUCIN_SEED_CORPUS/corpus, which must exist) when PELLUCIN_SEED_CORPUS names a folder,
// as in the sanitizer build's test run; does nothing otherwise.
void SaveSeed(const std::string& corpus, const std::string& name, const Bytes& bytes);

#endif
