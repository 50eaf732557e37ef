/*
 * Provides EXIF test helpers: an in-memory byte source that hands out copies of byte ranges, a
 * builder that assembles a TIFF-style EXIF block from queued entries, and a hook that saves inputs
 * as fuzz seeds. The builder's adding methods only append EntrySpec items to two lists and may set
 * the EXIF IFD flag. Nothing is laid out until Build, which derives every offset from the list
 * sizes, so entries can be added in any order. Every multi-byte number goes through Append16,
 * whose byte order is fixed at construction.
 */
#include "ExifTestSupport.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "XAssert.h"
#include "XMemoryLock.h"

MemoryDataReader::MemoryDataReader(const Bytes& newBytes) : bytes(newBytes)
{
}

// Returns a fresh buffer copied from the block, and a zero count copies nothing. The check is
// written as count <= size - offset, after offset <= size, so that a huge count cannot wrap offset
// + count in 32 bits and pass.
XSharedLockableMemory MemoryDataReader::Read(std::uint32_t offset, std::uint32_t count)
{
    // The reader under test must never ask for bytes outside the block.
    XASSERT(offset <= bytes.size() && count <= bytes.size() - offset);
    XSharedLockableMemory copy(count);
    XMemoryLock lock(&copy);
    if (count > 0)
        std::memcpy(lock.GetData(), bytes.data() + offset, count);
    return copy;
}

std::uint32_t MemoryDataReader::GetSize() const
{
    return std::uint32_t(bytes.size());
}

boost::shared_ptr<XDataReader> ReaderOver(const Bytes& bytes)
{
    return boost::shared_ptr<XDataReader>(new MemoryDataReader(bytes));
}

// exifIfd starts false, and only Exif, ExifRaw and WithExifIfd set it. Nothing clears it.
ExifBlockBuilder::ExifBlockBuilder(bool isBigEndian) : bigEndian(isBigEndian), exifIfd(false)
{
}

void ExifBlockBuilder::Append16(Bytes& out, std::uint16_t value) const
{
    const unsigned char high = value >> 8, low = value & 0xFF;
    out.push_back(bigEndian ? high : low);
    out.push_back(bigEndian ? low : high);
}

// Orders the two 16-bit halves the same way as the bytes inside them: 0x12345678 gives 12 34 56 78
// for 'MM' and 78 56 34 12 for 'II'.
void ExifBlockBuilder::Append32(Bytes& out, std::uint32_t value) const
{
    Append16(out, std::uint16_t(bigEndian ? value >> 16 : value & 0xFFFF));
    Append16(out, std::uint16_t(bigEndian ? value & 0xFFFF : value >> 16));
}

Bytes ExifBlockBuilder::U16(std::uint16_t value) const
{
    Bytes out;
    Append16(out, value);
    return out;
}

Bytes ExifBlockBuilder::U32(std::uint32_t value) const
{
    Bytes out;
    Append32(out, value);
    return out;
}

Bytes ExifBlockBuilder::Rational(std::uint32_t numerator, std::uint32_t denominator) const
{
    Bytes out;
    Append32(out, numerator);
    Append32(out, denominator);
    return out;
}

// Static because text bytes do not depend on byte order. The appended zero is why the text helpers
// pass size + 1 as the count.
Bytes ExifBlockBuilder::Text(const std::string& text)
{
    Bytes out(text.begin(), text.end());
    out.push_back(0);
    return out;
}

ExifBlockBuilder& ExifBlockBuilder::Ifd0(int tag, int type, std::uint32_t count, const Bytes& value)
{
    ifd0.push_back(EntrySpec{tag, type, count, value, false});
    return *this;
}

ExifBlockBuilder& ExifBlockBuilder::Exif(int tag, int type, std::uint32_t count, const Bytes& value)
{
    exifIfd = true;
    exif.push_back(EntrySpec{tag, type, count, value, false});
    return *this;
}

// Marked raw, so Build writes these four bytes verbatim even when the type and count would need an
// out-of-line value, letting an entry point at any offset.
ExifBlockBuilder& ExifBlockBuilder::Ifd0Raw(int tag, int type, std::uint32_t count, std::uint32_t field)
{
    ifd0.push_back(EntrySpec{tag, type, count, U32(field), true});
    return *this;
}

ExifBlockBuilder& ExifBlockBuilder::ExifRaw(int tag, int type, std::uint32_t count, std::uint32_t field)
{
    exifIfd = true;
    exif.push_back(EntrySpec{tag, type, count, U32(field), true});
    return *this;
}

ExifBlockBuilder& ExifBlockBuilder::Ifd0Text(int tag, const std::string& text)
{
    return Ifd0(tag, 2, std::uint32_t(text.size() + 1), Text(text));
}

ExifBlockBuilder& ExifBlockBuilder::ExifText(int tag, const std::string& text)
{
    return Exif(tag, 2, std::uint32_t(text.size() + 1), Text(text));
}

ExifBlockBuilder& ExifBlockBuilder::ExifRational(int tag, std::uint32_t numerator, std::uint32_t denominator)
{
    return Exif(tag, 5, 1, Rational(numerator, denominator));
}

ExifBlockBuilder& ExifBlockBuilder::ExifShort(int tag, std::uint16_t value)
{
    return Exif(tag, 3, 1, U16(value));
}

ExifBlockBuilder& ExifBlockBuilder::WithExifIfd()
{
    exifIfd = true;
    return *this;
}

// Each IFD takes 2 bytes of count, 12 per entry and a 4-byte next-IFD link written as 0. With one
// IFD 0 entry plus the pointer, ifd0Size is 2 + 24 + 4 = 30, so the EXIF IFD starts at 8 + 30 =
// 38. One EXIF rational gives exifSize 18, and its 8 bytes land at 56.
Bytes ExifBlockBuilder::Build() const
{
    std::vector<EntrySpec> first = ifd0;
    if (exifIfd)
        first.push_back(EntrySpec{34665, 4, 1, Bytes(), false});
    const std::uint32_t ifd0Size = std::uint32_t(2 + 12 * first.size() + 4);
    const std::uint32_t exifOffset = 8 + ifd0Size;
    const std::uint32_t exifSize = exifIfd ? std::uint32_t(2 + 12 * exif.size() + 4) : 0;
    std::uint32_t nextValue = exifOffset + exifSize;

    Bytes block;
    block.push_back(bigEndian ? 'M' : 'I');
    block.push_back(bigEndian ? 'M' : 'I');
    Append16(block, 42);
    Append32(block, 8);
    Bytes values;
    // values gathers out-of-line bytes in entry order across both IFDs. nextValue starts after
    // both IFDs, so the offsets written here match where values is appended at the end.
    const auto writeIfd = [&](const std::vector<EntrySpec>& entries) {
        Append16(block, std::uint16_t(entries.size()));
        for (const EntrySpec& entry : entries)
        {
            Append16(block, std::uint16_t(entry.tag));
            Append16(block, std::uint16_t(entry.type));
            Append32(block, entry.count);
            Bytes field = entry.tag == 34665 && entry.value.empty() ? U32(exifOffset) : entry.value;
            // Non-raw values over 4 bytes move to the value area and their field becomes the
            // offset. Shorter values stay inline, zero-padded to 4 bytes by the resize below.
            if (!entry.rawValueField && field.size() > 4)
            {
                values.insert(values.end(), field.begin(), field.end());
                field = U32(nextValue);
                nextValue += std::uint32_t(entry.value.size());
            }
            field.resize(4, 0);
            block.insert(block.end(), field.begin(), field.end());
        }
        Append32(block, 0);
    };
    writeIfd(first);
    if (exifIfd)
        writeIfd(exif);
    block.insert(block.end(), values.begin(), values.end());
    return block;
}

// Writes nothing when the variable is unset or empty. If the folder is missing the stream fails to
// open and the write has no effect.
void SaveSeed(const std::string& corpus, const std::string& name, const Bytes& bytes)
{
    const char* folder = std::getenv("PELLUCIN_SEED_CORPUS");
    if (folder == nullptr || *folder == '\0')
        return;
    std::ofstream file(std::string(folder) + "/" + corpus + "/" + name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
