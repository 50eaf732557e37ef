// The optics read from an EXIF block: f-number (FNumber, else APEX ApertureValue), pixel
// size from the focal-plane resolution, make and model, and values that count as absent.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ExifTestSupport.h"
#include "XPixelSizeAndFStopFromEXIF.h"
#include "XStoksethParametersFromEXIF.h"

namespace
{
typedef XStoksethParametersFromEXIF Record;

const int kMake = Record::kMakeTag;
const int kModel = Record::kModelTag;
const int kFNumber = Record::kFNumberTag;
const int kAperture = Record::kApertureValueTag;
const int kResolution = Record::kFocalPlaneXResolutionTag;
const int kUnit = Record::kFocalPlaneResolutionUnitTag;

// Saves every block as a seed of the exif corpus under the case's name before parsing it, so each
// input also becomes a fuzz seed when the folder is set.
boost::shared_ptr<XEXIFValues> ValuesOf(const std::string& seedName, const Bytes& block)
{
    SaveSeed("exif", seedName, block);
    return Record(ReaderOver(block)).GetValues();
}

// Turns an absent string into a marker so that absence can be compared as text in EXPECT_EQ.
std::string Text(const boost::shared_ptr<std::string>& text)
{
    return text ? *text : "(none)";
}
}

// Runs the same tags in both byte orders. 28/10 must give exactly 2.8f, and 3000 pixels per inch
// must give the float of 0.0254 / 3000 computed in double, about 8.4667 micrometres.
TEST(OpticsFromEXIF, FNumberAndPixelSizeOfCompleteOptics)
{
    for (const bool bigEndian : {false, true})
    {
        ExifBlockBuilder b(bigEndian);
        b.ExifRational(kFNumber, 28, 10).ExifRational(kResolution, 3000, 1).ExifShort(kUnit, 2);
        const Bytes block = b.Build();
        SaveSeed("exif", bigEndian ? "optics-mm" : "optics-ii", block);
        const Record record(ReaderOver(block));
        EXPECT_TRUE(record.HasEXIFIFD());
        EXPECT_TRUE(record.HasCompleteOptics());
        const boost::shared_ptr<XEXIFValues> values = record.GetValues();
        // ASSERT rather than EXPECT, because the lines below dereference both pointers.
        ASSERT_TRUE(values->fNumber && values->pixelSize);
        EXPECT_EQ(2.8f, *values->fNumber);
        EXPECT_EQ(float(0.0254f / 3000.0), *values->pixelSize);
        EXPECT_NEAR(8.4667e-6, *values->pixelSize, 1e-10);
    }
}

// The ApertureValue Av maps to the f-number 2^(Av/2): Av = 3 gives 2^1.5 ≈ 2.828427, and the
// second check pins the exact float of exp(ln 2 × 1.5). Without a resolution tag there is no pixel
// size.
TEST(OpticsFromEXIF, ApertureValueGivesTheFNumberWithoutFNumber)
{
    ExifBlockBuilder b(false);
    const boost::shared_ptr<XEXIFValues> values = ValuesOf("apex", b.ExifRational(kAperture, 3, 1).Build());
    ASSERT_TRUE(values->fNumber);
    EXPECT_FLOAT_EQ(2.828427f, *values->fNumber);
    EXPECT_EQ(float(std::exp(std::log(2.0) * 3 * 0.5)), *values->fNumber);
    EXPECT_FALSE(values->pixelSize);
}

// FNumber 56/10 decides even though the ApertureValue entry comes first in the IFD.
TEST(OpticsFromEXIF, FNumberWinsOverApertureValue)
{
    ExifBlockBuilder b(false);
    const boost::shared_ptr<XEXIFValues> values =
        ValuesOf("fnumber-and-apex", b.ExifRational(kAperture, 3, 1).ExifRational(kFNumber, 56, 10).Build());
    EXPECT_EQ(5.6f, *values->fNumber);
}

// What the block gives, case by case: the f-number and the pixel size (0: absent).
TEST(OpticsFromEXIF, ValuesThatCountAsAbsent)
{
    // fType 5 writes FNumber as a rational and 3 as a short; resolutionType 5 and 4 write a
    // rational and a long. An expected 0 means the value must be absent.
    const struct
    {
        const char* name;
        std::uint32_t fNumerator, fDenominator; // FNumber (0/0 with fType 0: no tag)
        int fType;
        std::uint32_t apexNumerator; // ApertureValue n/1 when above 0
        std::uint32_t resolutionNumerator, resolutionDenominator;
        int resolutionType; // 0: no tag
        int unit;           // 0: no tag
        float fNumber;
        float pixelSize;
    } cases[] = {
        {"manual-lens", 0, 0, 5, 0, 4000, 1, 5, 2, 0, 6.35e-6f},
        {"manual-lens-apex", 0, 0, 5, 2, 4000, 1, 5, 2, 2.0f, 6.35e-6f},
        {"fnumber-zero", 0, 10, 5, 0, 4000, 1, 5, 2, 0, 6.35e-6f},
        {"fnumber-short", 28, 0, 3, 0, 4000, 1, 5, 2, 0, 0},
        {"no-aperture", 0, 0, 0, 0, 4000, 1, 5, 2, 0, 0},
        {"unit-none", 28, 10, 5, 0, 4000, 1, 5, 1, 2.8f, 0},
        {"unit-millimetre", 28, 10, 5, 0, 4000, 1, 5, 4, 2.8f, 0},
        {"unit-unknown", 28, 10, 5, 0, 4000, 1, 5, 77, 2.8f, 0},
        {"unit-centimetre", 28, 10, 5, 0, 2000, 1, 5, 3, 2.8f, 5e-6f},
        {"unit-micrometre", 28, 10, 5, 0, 32, 5, 5, 5, 2.8f, 6.4e-6f},
        {"resolution-zero-inch", 28, 10, 5, 0, 0, 1, 5, 2, 2.8f, 0},
        {"resolution-zero-micrometre", 28, 10, 5, 0, 0, 1, 5, 5, 2.8f, 0},
        {"resolution-zero-denominator", 28, 10, 5, 0, 4000, 0, 5, 2, 2.8f, 0},
        {"resolution-long", 28, 10, 5, 0, 4000, 1, 4, 2, 2.8f, 0},
        {"no-unit", 28, 10, 5, 0, 4000, 1, 5, 0, 2.8f, 0},
        {"apex-huge", 0, 0, 0, 4000, 0, 0, 0, 0, 0, 0},
        // Outside what real cameras have (f/0.5 ... f/128, pixels of 0.5 ... 30 micrometres): absent; a bad
        // FNumber still gives way to the APEX value.
        {"fnumber-billions", 3000000000u, 1, 5, 0, 4000, 1, 5, 2, 0, 6.35e-6f},
        {"fnumber-billions-apex", 3000000000u, 1, 5, 3, 4000, 1, 5, 2, 2.828427f, 6.35e-6f},
        {"fnumber-hundredth", 1, 100, 5, 0, 4000, 1, 5, 2, 0, 6.35e-6f},
        {"fnumber-fastest", 5, 10, 5, 0, 4000, 1, 5, 2, 0.5f, 6.35e-6f},
        {"fnumber-slowest", 128, 1, 5, 0, 4000, 1, 5, 2, 128.0f, 6.35e-6f},
        {"fnumber-beyond-slowest", 1281, 10, 5, 0, 4000, 1, 5, 2, 0, 6.35e-6f},
        {"apex-80", 0, 0, 0, 80, 4000, 1, 5, 2, 0, 6.35e-6f},
        {"pixel-nanometre", 28, 10, 5, 0, 1, 1000, 5, 5, 2.8f, 0},
        {"pixel-inch", 28, 10, 5, 0, 1, 1, 5, 2, 2.8f, 0},
        {"pixel-smallest", 28, 10, 5, 0, 50, 100, 5, 5, 2.8f, 0.5e-6f},
        {"pixel-below-smallest", 28, 10, 5, 0, 49, 100, 5, 5, 2.8f, 0},
        {"pixel-largest", 28, 10, 5, 0, 30, 1, 5, 5, 2.8f, 30e-6f},
        {"pixel-beyond-largest", 28, 10, 5, 0, 3001, 100, 5, 5, 2.8f, 0},
    };
    // Per the table, a pixel size is kept only when a rational FNumber or an ApertureValue is
    // present, even one that gives no f-number. manual-lens keeps it with FNumber 0/0, while
    // no-aperture and fnumber-short lose it. Range examples: 1281/10 = 128.1 exceeds f/128, 49/100
    // micrometres is below 0.5, 3001/100 is above 30, and APEX 80 gives 2^40.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExifBlockBuilder b(false);
        // Makes the EXIF IFD present whatever tags the case adds.
        b.WithExifIfd();
        if (c.fType == 5)
            b.ExifRational(kFNumber, c.fNumerator, c.fDenominator);
        else if (c.fType == 3)
            b.Exif(kFNumber, 3, 1, b.U16(std::uint16_t(c.fNumerator)));
        if (c.apexNumerator > 0)
            b.ExifRational(kAperture, c.apexNumerator, 1);
        if (c.resolutionType == 5)
            b.ExifRational(kResolution, c.resolutionNumerator, c.resolutionDenominator);
        else if (c.resolutionType == 4)
            b.Exif(kResolution, 4, 1, b.U32(c.resolutionNumerator));
        if (c.unit != 0)
            b.ExifShort(kUnit, std::uint16_t(c.unit));
        const boost::shared_ptr<XEXIFValues> values = ValuesOf(c.name, b.Build());
        // Presence is checked apart from the value, so a wrong absence and a wrong value are
        // reported differently. The value is compared only when both sides have one, which avoids
        // dereferencing a null pointer.
        EXPECT_EQ(c.fNumber != 0, bool(values->fNumber));
        if (c.fNumber != 0 && values->fNumber)
        {
            EXPECT_FLOAT_EQ(c.fNumber, *values->fNumber);
        }
        EXPECT_EQ(c.pixelSize != 0, bool(values->pixelSize));
        if (c.pixelSize != 0 && values->pixelSize)
        {
            EXPECT_FLOAT_EQ(c.pixelSize, *values->pixelSize);
        }
    }
}

// Make is taken from the EXIF IFD before IFD 0, while the model falls back to IFD 0. The block is
// big endian, so text is also read in that order. With no aperture tags there is no f-number.
TEST(OpticsFromEXIF, MakeAndModelFromTheExifIfdFirstThenIfd0)
{
    ExifBlockBuilder b(true);
    b.Ifd0Text(kMake, "Ifd0Make").Ifd0Text(kModel, "Ifd0Model").ExifText(kMake, "ExifMake").WithExifIfd();
    const boost::shared_ptr<XEXIFValues> values = ValuesOf("make-both", b.Build());
    EXPECT_EQ("ExifMake", Text(values->make));
    EXPECT_EQ("Ifd0Model", Text(values->model));
    EXPECT_FALSE(values->fNumber);

    // A make that is not text is absent.
    ExifBlockBuilder bytes(false);
    // Type 1 is the TIFF BYTE type. Bytes that read like text but are not of the ASCII type give
    // no make.
    bytes.Ifd0(kMake, 1, 3, {'a', 'b', 0}).WithExifIfd();
    EXPECT_EQ("(none)", Text(ValuesOf("make-bytes", bytes.Build())->make));
}

// Make and model in IFD 0 are not reported without an EXIF IFD. A null reader yields an empty
// record instead of failing.
TEST(OpticsFromEXIF, WithoutExifIfdNothingIsHandedOn)
{
    ExifBlockBuilder b(false);
    const Bytes block = b.Ifd0Text(kMake, "Mk").Ifd0Text(kModel, "Md").Build();
    const boost::shared_ptr<XEXIFValues> values = ValuesOf("no-exif-ifd", block);
    EXPECT_FALSE(values->make || values->model || values->fNumber || values->pixelSize);
    const boost::shared_ptr<XEXIFValues> none = Record(boost::shared_ptr<XDataReader>()).GetValues();
    EXPECT_FALSE(none->make || none->model || none->fNumber || none->pixelSize);
}

// A pixel size alone yields null. Once an f-number is set, the object carries both holders, the
// make is passed through, and the missing model stays null.
TEST(PixelSizeAndFStopFromEXIF, MadeOnlyWithAnFNumber)
{
    boost::shared_ptr<XEXIFValues> values(new XEXIFValues());
    values->pixelSize.reset(new float(5e-6f));
    EXPECT_FALSE(MakePixelSizeAndFStopFromEXIF(values));
    values->fNumber.reset(new float(4.0f));
    values->make.reset(new std::string("Mk"));
    const boost::shared_ptr<XPixelSizeAndFStopFromEXIF> optics = MakePixelSizeAndFStopFromEXIF(values);
    ASSERT_TRUE(optics);
    EXPECT_TRUE(EXIFHasFNumber(*optics));
    EXPECT_TRUE(EXIFHasPixelSize(*optics));
    EXPECT_EQ(4.0f, *optics->GetFStopHolder()->GetValue());
    EXPECT_EQ(5e-6f, *optics->GetPixelSizeHolder()->GetValue());
    EXPECT_EQ("Mk", *optics->GetMake());
    EXPECT_FALSE(optics->GetModel());

    // Built directly, the pixel size may be absent while the f-number is present.
    const XPixelSizeAndFStopFromEXIF fNumberOnly(boost::shared_ptr<float>(new float(2.0f)), boost::shared_ptr<float>());
    EXPECT_TRUE(EXIFHasFNumber(fNumberOnly));
    EXPECT_FALSE(EXIFHasPixelSize(fNumberOnly));
}
