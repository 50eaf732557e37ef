// Units of the EXIF focal-plane resolution and the length table.

#include <gtest/gtest.h>

#include "XAssertionFailedException.h"
#include "XEXIFUnit.h"
#include "XUnitConversions.h"

// For codes 2 and 3 the value is a resolution, and the size is the unit's length in metres divided
// by it. For code 5 the value is already a size in micrometres, so 6.4 gives 6.4e-6.
TEST(EXIFUnit, PixelSizeFromResolutionOrSize)
{
    const struct
    {
        float value;
        int exifUnit;
        float metres;
    } cases[] = {
        {4000.0f, 2, 6.35e-6f}, // 0.0254 / 4000 pixels per inch
        {6.4f, 5, 6.4e-6f},     // a size in micrometres
        {2000.0f, 3, 5e-6f},    // 0.01 / 2000 pixels per centimetre
        {3000.0f, 2, 8.4666667e-6f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.metres, XEXIFUnit::PixelSizeInMetres(c.value, c.exifUnit))
            << c.value << " in unit " << c.exifUnit;
}

// Only codes 2, 3 and 5 map to lengths. Every other code, including 0 and 65535, must make
// ToLengthUnit fail its assertion as XAssertionFailedException.
TEST(EXIFUnit, OnlyInchCentimetreAndMicrometreAreLengths)
{
    const struct
    {
        int exifUnit;
        int lengthUnit; // 0: not a length
    } cases[] = {{0, 0},
                 {1, 0},
                 {2, XUnitConversions::kInch},
                 {3, XUnitConversions::kCentimetre},
                 {4, 0},
                 {5, XUnitConversions::kMicrometre},
                 {6, 0},
                 {65535, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.lengthUnit != 0, XEXIFUnit::IsLengthUnit(c.exifUnit)) << c.exifUnit;
        if (c.lengthUnit != 0)
        {
            EXPECT_EQ(c.lengthUnit, XEXIFUnit::ToLengthUnit(c.exifUnit));
        }
        else
        {
            EXPECT_THROW(XEXIFUnit::ToLengthUnit(c.exifUnit), XAssertionFailedException) << c.exifUnit;
        }
    }
}

// Pins the exact float factors stored for codes 1 to 10, which is why the kilometre factor must
// not equal 1000. Codes 0 and 11, just outside the table, must throw.
TEST(UnitConversions, StoredFactorsOfTheTable)
{
    const float expected[] = {0.0254f, 0.3048037f, 0.91441107f, 1609.2693f, 1e-9f,
                              1e-6f,   0.001f,     0.01f,       1.0f,       999.99994f};
    for (int code = 1; code <= 10; ++code)
        EXPECT_EQ(expected[code - 1], XUnitConversions::MetresPerUnit(code)) << code;
    EXPECT_NE(1000.0f, XUnitConversions::MetresPerUnit(XUnitConversions::kKilometre));
    EXPECT_THROW(XUnitConversions::MetresPerUnit(0), XAssertionFailedException);
    EXPECT_THROW(XUnitConversions::MetresPerUnit(11), XAssertionFailedException);
}
