// The EXIF reader and its table of TIFF entries over blocks built byte by byte: byte
// orders, inline and offset values, first occurrence, the EXIF IFD, and blocks that are
// damaged or truncated, which must give absent entries and never a read outside.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "ExifTestSupport.h"
#include "XAssertionFailedException.h"
#include "XEXIFReader.h"

namespace
{
const int kIFD0 = XEXIFReader::kIFD0;
const int kEXIF = XEXIFReader::kEXIFIFD;
const int kMake = 271;
const int kModel = 272;
const int kOrientation = 274;
const int kXResolution = 282;
const int kFNumber = 33437;

XEXIFReader ReadBlock(const std::string& seedName, const Bytes& block)
{
    SaveSeed("exif", seedName, block);
    return XEXIFReader(ReaderOver(block));
}

// A camera-like block in either byte order: texts inline and at offsets, a rational,
// SHORTs, an EXIF IFD.
Bytes CameraBlock(bool bigEndian)
{
    ExifBlockBuilder builder(bigEndian);
    builder.Ifd0Text(kMake, "Mk1")
        .Ifd0Text(kModel, "Model Z1")
        .Ifd0(kOrientation, 3, 1, builder.U16(6))
        .Ifd0(kXResolution, 5, 1, builder.Rational(300, 100))
        .ExifRational(kFNumber, 28, 10)
        .ExifText(kMake, "ExifMake");
    return builder.Build();
}
}

TEST(EXIFReader, ReadsBothByteOrdersInlineAndAtOffsets)
{
    for (const bool bigEndian : {false, true})
    {
        SCOPED_TRACE(bigEndian ? "MM" : "II");
        const XEXIFReader reader = ReadBlock(bigEndian ? "camera-mm" : "camera-ii", CameraBlock(bigEndian));
        EXPECT_TRUE(reader.HasEXIFIFD());
        // Four bytes with the zero: inline. Nine bytes: at an offset.
        EXPECT_EQ("Mk1", reader.GetText(kIFD0, kMake));
        EXPECT_EQ("Model Z1", reader.GetText(kIFD0, kModel));
        // An inline SHORT lies in the first two bytes of the field, in the block's order.
        EXPECT_EQ(6, reader.GetShort(kIFD0, kOrientation));
        EXPECT_EQ(6, reader.GetInteger(kIFD0, kOrientation));
        // A rational of count 1 is kept as two components, eight bytes, reduced on reading.
        EXPECT_EQ(2, reader.FindEntry(kIFD0, kXResolution).count);
        EXPECT_EQ(8u, reader.FindEntry(kIFD0, kXResolution).bytes.size());
        EXPECT_EQ(boost::rational<long>(3, 1), reader.GetRational(kIFD0, kXResolution));
        EXPECT_EQ(boost::rational<long>(14, 5), reader.GetRational(kEXIF, kFNumber));
        EXPECT_EQ("ExifMake", reader.GetText(kEXIF, kMake));
        EXPECT_TRUE(reader.HasEntry(kIFD0, XEXIFReader::kEXIFIFDPointerTag));
        // Components are stored little-endian whatever the block's order.
        const Bytes expectedShort = {6, 0};
        EXPECT_EQ(expectedShort, reader.FindEntry(kIFD0, kOrientation).bytes);
    }
}

TEST(EXIFReader, TypedGettersTakeTheFirstValueOfTheirOwnType)
{
    ExifBlockBuilder b(true);
    b.Ifd0(1, 1, 2, {200, 1})
        .Ifd0(2, 6, 1, {0xF0})
        .Ifd0(3, 3, 2, {0xFF, 0xFE, 0, 1})
        .Ifd0(4, 8, 1, b.U16(0xFFFE))
        .Ifd0(5, 4, 1, b.U32(4000000000u))
        .Ifd0(6, 9, 1, b.U32(0xFFFFFFFEu))
        .Ifd0(7, 11, 1, b.U32(0x3FC00000u))
        .Ifd0(8, 7, 3, {9, 8, 7})
        .Ifd0(9, 12, 1, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0})
        .Ifd0(10, 2, 3, {'a', 'b', 'c'})
        .Ifd0(11, 10, 1, b.Rational(0xFFFFFFFDu, 6));
    const XEXIFReader reader = ReadBlock("typed-mm", b.Build());
    EXPECT_EQ(200, reader.GetByte(kIFD0, 1));
    EXPECT_EQ(-16, reader.GetSignedByte(kIFD0, 2));
    EXPECT_EQ(0xFFFE, reader.GetShort(kIFD0, 3));
    EXPECT_EQ(-2, reader.GetSignedShort(kIFD0, 4));
    EXPECT_EQ(4000000000u, reader.GetLong(kIFD0, 5));
    EXPECT_EQ(-2, reader.GetSignedLong(kIFD0, 6));
    EXPECT_EQ(1.5f, reader.GetFloat(kIFD0, 7));
    EXPECT_EQ(7, reader.GetType(kIFD0, 8));
    EXPECT_EQ(8u, reader.FindEntry(kIFD0, 9).bytes.size());
    EXPECT_EQ(0x3F, reader.FindEntry(kIFD0, 9).bytes[7]) << "a DOUBLE is one 8-byte component, reversed";
    EXPECT_EQ("abc", reader.GetText(kIFD0, 10)) << "a text without its zero keeps all its bytes";
    EXPECT_EQ(2, reader.FindEntry(kIFD0, 11).count) << "a signed rational is two components too";

    // Integers of every integer type, extended by their sign.
    const struct
    {
        int tag;
        int expected;
    } integers[] = {{1, 200}, {2, -16}, {3, 0xFFFE}, {4, -2}, {5, int(4000000000u)}, {6, -2}};
    for (const auto& c : integers)
        EXPECT_EQ(c.expected, reader.GetInteger(kIFD0, c.tag)) << "tag " << c.tag;
}

TEST(EXIFReader, MisusedGettersFailAnAssertionNotAnotherException)
{
    ExifBlockBuilder b(false);
    b.Ifd0(1, 5, 1, b.Rational(3, 0)).Ifd0(2, 5, 1, b.Rational(0x80000000u, 1)).Ifd0(3, 3, 1, b.U16(5));
    const XEXIFReader reader = ReadBlock("misused-ii", b.Build());
    EXPECT_THROW(reader.GetRational(kIFD0, 1), XAssertionFailedException) << "zero denominator";
    EXPECT_THROW(reader.GetRational(kIFD0, 2), XAssertionFailedException) << "-2^31 cannot be negated";
    EXPECT_THROW(reader.GetLong(kIFD0, 3), XAssertionFailedException) << "a SHORT is not a LONG";
    EXPECT_THROW(reader.GetInteger(kIFD0, 1), XAssertionFailedException) << "a RATIONAL is not an integer";
    EXPECT_THROW(reader.GetText(kIFD0, 3), XAssertionFailedException);
    EXPECT_THROW(reader.FindEntry(kIFD0, 99), XAssertionFailedException);
    EXPECT_EQ(kTIFFRational, reader.GetType(kIFD0, 2));
}

TEST(EXIFReader, FirstOccurrenceOfATagWins)
{
    ExifBlockBuilder b(false);
    b.Ifd0Text(kMake, "First")
        .Ifd0Text(kMake, "Second")
        .Ifd0(kOrientation, 3, 0, {})
        .Ifd0(kOrientation, 3, 1, b.U16(8));
    const XEXIFReader reader = ReadBlock("duplicates-ii", b.Build());
    EXPECT_EQ("First", reader.GetText(kIFD0, kMake));
    // A count of 0 has no first value: that entry is absent, so the next one stands.
    EXPECT_EQ(8, reader.GetShort(kIFD0, kOrientation));
}

TEST(EXIFReader, CountOfZeroAndUnknownTypesAreAbsentAndReadingGoesOn)
{
    ExifBlockBuilder b(true);
    b.Ifd0(kMake, 2, 0, {})
        .Ifd0(500, 13, 1, b.U32(8))
        .Ifd0(501, 0, 1, b.U32(8))
        .Ifd0(502, 99, 1000, b.U32(8))
        .Ifd0Text(kModel, "After");
    const XEXIFReader reader = ReadBlock("absent-mm", b.Build());
    EXPECT_FALSE(reader.HasEntry(kIFD0, kMake));
    EXPECT_FALSE(reader.HasEntry(kIFD0, 500));
    EXPECT_FALSE(reader.HasEntry(kIFD0, 501));
    EXPECT_FALSE(reader.HasEntry(kIFD0, 502));
    EXPECT_EQ("After", reader.GetText(kIFD0, kModel));
    EXPECT_EQ(0, XEXIFReader::ComponentSize(13));
}

TEST(EXIFReader, BlockWithoutExifIfdFillsOnlyIfd0)
{
    const XEXIFReader reader = ReadBlock("ifd0-only", ExifBlockBuilder(false).Ifd0Text(kMake, "Solo").Build());
    EXPECT_FALSE(reader.HasEXIFIFD());
    EXPECT_EQ(std::vector<XTIFFEntries::Key>{XTIFFEntries::Key(kIFD0, kMake)}, reader.GetEntries().GetKeys());
}

TEST(EXIFReader, ExifIfdPointerMustBeALongInsideTheBlock)
{
    const struct
    {
        const char* name;
        int type;
        std::uint32_t pointer;
    } cases[] = {
        {"pointer-short", 3, 8},              // a SHORT pointer (value 8 inline) is not followed
        {"pointer-past-end", 4, 100000},      // past the end
        {"pointer-last-byte", 4, 0xFFFFFFFF}, // offset + 2 wraps in 32 bits
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExifBlockBuilder b(false);
        b.Ifd0Text(kMake, "Mk").Ifd0Raw(XEXIFReader::kEXIFIFDPointerTag, c.type, 1, c.pointer);
        const XEXIFReader reader = ReadBlock(c.name, b.Build());
        EXPECT_FALSE(reader.HasEXIFIFD());
        EXPECT_EQ("Mk", reader.GetText(kIFD0, kMake));
    }
    // The pointer back at IFD 0 reads IFD 0 once more as the EXIF IFD, and stops.
    ExifBlockBuilder loop(false);
    loop.Ifd0Text(kMake, "Mk").Ifd0Raw(XEXIFReader::kEXIFIFDPointerTag, 4, 1, 8);
    const XEXIFReader reader = ReadBlock("pointer-loop", loop.Build());
    EXPECT_TRUE(reader.HasEXIFIFD());
    EXPECT_EQ("Mk", reader.GetText(kEXIF, kMake));
}

TEST(EXIFReader, ValueOffsetAndSizeAreCheckedWithoutWrapping)
{
    ExifBlockBuilder b(false);
    const Bytes base = b.Ifd0Text(kMake, "Mk").Build();
    const std::uint32_t size = std::uint32_t(base.size()) + 64;
    const struct
    {
        const char* name;
        int type;
        std::uint32_t count;
        std::uint32_t offset;
        bool present;
    } cases[] = {
        {"ends-at-end", 2, 8, size - 8, true},
        {"one-past-end", 2, 8, size - 7, false},
        {"offset-past-end", 2, 8, size + 100, false},
        {"offset-wraps", 2, 8, 0xFFFFFFFC, false},
        // 2^31 rationals are 2^32 components: the doubled count wraps to 0 in 32 bits.
        {"doubled-count-wraps", 5, 0x80000000u, 8, false},
        {"component-size-wraps", 4, 0x40000001u, 8, false},
        {"huge-count-double", 12, 0x20000001u, 8, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExifBlockBuilder builder(false);
        builder.Ifd0Text(kMake, "Mk").Ifd0Raw(kModel, c.type, c.count, c.offset);
        Bytes block = builder.Build();
        block.resize(size, 'v');
        const XEXIFReader reader = ReadBlock(c.name, block);
        EXPECT_EQ(c.present, reader.HasEntry(kIFD0, kModel));
        EXPECT_EQ("Mk", reader.GetText(kIFD0, kMake));
    }
}

TEST(EXIFReader, DamagedHeadersGiveAnEmptyTable)
{
    const Bytes good = CameraBlock(false);
    const struct
    {
        const char* name;
        Bytes block;
    } cases[] = {
        {"empty", Bytes()},
        {"seven-bytes", Bytes(good.begin(), good.begin() + 7)},
        {"mark-IM", Bytes{'I', 'M', 42, 0, 8, 0, 0, 0, 0, 0}},
        {"mark-XX", Bytes{'X', 'X', 42, 0, 8, 0, 0, 0, 0, 0}},
        {"ifd0-past-end", Bytes{'I', 'I', 42, 0, 0xF0, 0, 0, 0, 0, 0}},
        {"ifd0-count-cut", Bytes{'I', 'I', 42, 0, 9, 0, 0, 0, 1, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const XEXIFReader reader = ReadBlock(c.name, c.block);
        EXPECT_TRUE(reader.GetEntries().GetKeys().empty());
        EXPECT_FALSE(reader.HasEXIFIFD());
    }
    // Marks other than II and MM are taken as their first or second letter says.
    EXPECT_EQ(XEXIFReader::kLittleEndian,
              XEXIFReader::CheckByteOrderMark(reinterpret_cast<const unsigned char*>("IX")));
    EXPECT_EQ(XEXIFReader::kBigEndian, XEXIFReader::CheckByteOrderMark(reinterpret_cast<const unsigned char*>("XM")));
}

TEST(EXIFReader, EmptySourceReadsNothing)
{
    const XEXIFReader reader((boost::shared_ptr<XDataReader>()));
    EXPECT_FALSE(reader.HasEXIFIFD());
    EXPECT_TRUE(reader.GetEntries().GetKeys().empty());
}

// Every shorter length of a block: the reader never reads outside (the memory reader
// asserts) and every entry it keeps is the entry of the whole block.
TEST(EXIFReader, TruncatedBlocksAtEveryLengthKeepOnlyWholeEntries)
{
    for (const bool bigEndian : {false, true})
    {
        const Bytes whole = CameraBlock(bigEndian);
        const XEXIFReader complete(ReaderOver(whole));
        for (std::size_t length = 0; length < whole.size(); ++length)
        {
            SCOPED_TRACE(length);
            const Bytes cut(whole.begin(), whole.begin() + std::ptrdiff_t(length));
            if (length % 16 == 0)
                SaveSeed("exif", std::string("truncated-") + (bigEndian ? "mm-" : "ii-") + std::to_string(length), cut);
            const XEXIFReader reader(ReaderOver(cut));
            for (const XTIFFEntries::Key& key : reader.GetEntries().GetKeys())
            {
                const XTIFFEntry& kept = reader.FindEntry(key.first, key.second);
                const XTIFFEntry& full = complete.FindEntry(key.first, key.second);
                EXPECT_EQ(full.type, kept.type);
                EXPECT_EQ(full.bytes, kept.bytes);
            }
        }
    }
}

// Distinct tags may all point at one large range of the block; what the table keeps for all
// of them together is bounded (16 MiB), so a small crafted block cannot ask for gigabytes.
TEST(EXIFReader, ValuesOfAllEntriesTogetherAreBounded)
{
    const std::uint32_t valueSize = 1u << 20;
    ExifBlockBuilder b(false);
    for (int tag = 1; tag <= 20; ++tag)
        b.Ifd0Raw(tag, 7, valueSize, 512);
    Bytes block = b.Build();
    block.resize(512 + valueSize, 0xAB);
    const XEXIFReader reader(ReaderOver(block));
    for (int tag = 1; tag <= 20; ++tag)
        EXPECT_EQ(tag <= 16, reader.HasEntry(kIFD0, tag)) << tag;
    EXPECT_EQ(valueSize, reader.FindEntry(kIFD0, 16).bytes.size());
}
