/*
 * Tests ParsePluginPropertyList and the PluginProperties it returns, feeding it property lists
 * built in memory. PropertyListBuilder lays out a little-endian header: a 16-bit signature, a
 * 32-bit zero and a 32-bit count. Records follow, each holding vendor, key, a zero, a length and
 * data padded to four bytes. FilterList gives a complete filter list that the reading, Describe
 * and Enables tests share. Damaged copies of it are checked through ParseError, which turns a
 * thrown HostError into its message, and ParseEnablingModes is tested on its own for the
 * expression forms it accepts and refuses.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "HostError.h"
#include "PluginProperties.h"
#include "PluginPropertyList.h"

namespace
{
// Builds a property list byte by byte, as a resource compiler lays it out.
class PropertyListBuilder
{
public:
    // The length field holds the padded size unless padLength is false, but the data is always
    // padded. An unpadded length therefore makes the parser round up to reach the next record: 30
    // bytes declare 30 and occupy 32.
    PropertyListBuilder& Add(const char (&key)[5], std::vector<uint8_t> data, bool padLength = true)
    {
        const size_t length = padLength ? (data.size() + 3) / 4 * 4 : data.size();
        Append32(body_, PSFourCharCode("8BIM"));
        Append32(body_, PSFourCharCode(key));
        Append32(body_, 0);
        Append32(body_, uint32_t(length));
        data.resize((data.size() + 3) / 4 * 4, 0);
        body_.insert(body_.end(), data.begin(), data.end());
        ++count_;
        return *this;
    }

    std::vector<uint8_t> Build(int16_t signature = 1) const
    {
        // The signature takes two little-endian bytes, followed by a 32-bit zero and the count,
        // giving a 10-byte header.
        std::vector<uint8_t> list = {uint8_t(signature), uint8_t(signature >> 8)};
        Append32(list, 0);
        Append32(list, count_);
        list.insert(list.end(), body_.begin(), body_.end());
        return list;
    }

    static std::vector<uint8_t> Code(const char (&code)[5])
    {
        std::vector<uint8_t> bytes;
        Append32(bytes, PSFourCharCode(code));
        return bytes;
    }

    // The Pascal form puts the length byte first; the C form ends with a nul instead.
    static std::vector<uint8_t> Text(const std::string& text, bool lengthPrefix)
    {
        std::vector<uint8_t> bytes;
        if (lengthPrefix)
            bytes.push_back(uint8_t(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        if (!lengthPrefix)
            bytes.push_back(0);
        return bytes;
    }

private:
    static void Append32(std::vector<uint8_t>& bytes, uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(uint8_t(value >> shift));
    }

    std::vector<uint8_t> body_;
    uint32_t count_ = 0;
};

const char* const kEnabling = "in (PSHOP_ImageMode, GrayScaleMode, RGBMode,Gray16Mode, RGB48Mode)";

PropertyListBuilder FilterList()
{
    PropertyListBuilder builder;
    // The vers bytes 0, 0, 4, 0 form 0x00040000, which the tests expect to read as version 4.0.
    // fici holds 28 bytes, which Describe shows as seven four-byte groups.
    builder.Add("kind", PropertyListBuilder::Code("8BFM"))
        .Add("name", PropertyListBuilder::Text("Wendlemoore", true))
        .Add("catg", PropertyListBuilder::Text("Pellucin Filters", true))
        .Add("vers", {0, 0, 4, 0})
        .Add("wx86", PropertyListBuilder::Text("PluginMain", false))
        .Add("mode", {0x50, 0, 0, 0})
        .Add("enbl", std::vector<uint8_t>(kEnabling, kEnabling + std::string(kEnabling).size()), false)
        .Add("fici",
             std::vector<uint8_t>{1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0});
    return builder;
}

PluginProperties Parse(const std::vector<uint8_t>& list)
{
    return ParsePluginPropertyList(list.data(), list.size());
}

std::string ParseError(const std::vector<uint8_t>& list)
{
    try
    {
        Parse(list);
    }
    catch (const HostError& error)
    {
        return error.what();
    }
    // A list that parses returns this text, so a list that was wrongly accepted fails the
    // comparison with the expected error.
    return "no error";
}
}

TEST(PluginPropertiesTest, ReadsEveryPropertyOfAFilterList)
{
    const PluginProperties properties = Parse(FilterList().Build());
    EXPECT_EQ(kPIPLKindFilter, properties.kind);
    EXPECT_EQ("Wendlemoore", properties.name);
    EXPECT_EQ("Pellucin Filters", properties.category);
    EXPECT_EQ(kPIPLFilterVersion4, properties.version);
    EXPECT_EQ("PluginMain", properties.entryPoint);
    EXPECT_EQ(std::vector<uint8_t>({0x50, 0, 0, 0}), properties.modeFlags);
    EXPECT_EQ(kEnabling, properties.enablingExpression);
    EXPECT_EQ(28u, properties.filterCases.size());
}

TEST(PluginPropertiesTest, DescribesOneLinePerPropertyInListOrder)
{
    const std::vector<std::string> expected = {
        "kind: 8BFM",
        "name: Wendlemoore",
        "catg: Pellucin Filters",
        "vers: 4.0",
        "wx86: PluginMain",
        "mode: 50 00 00 00",
        std::string("enbl: ") + kEnabling,
        "fici: 01 01 01 00, 01 01 01 00, 01 01 01 00, 01 01 01 00, 01 01 01 00, 01 01 01 00, 01 01 01 00"};
    EXPECT_EQ(expected, Parse(FilterList().Build()).Describe());
}

TEST(PluginPropertiesTest, StepsOverUnpaddedLengthsAndOtherVendors)
{
    // An odd-length enabling expression with its unpadded length still leads to the next property.
    PropertyListBuilder builder;
    // The expression is 29 characters plus a nul, so its declared 30-byte length must be rounded
    // up to 32 to find wx86. The 6 bytes of wx86 likewise occupy 8.
    builder.Add("enbl", PropertyListBuilder::Text("in (PSHOP_ImageMode, RGBMode)", false), false)
        .Add("wx86", PropertyListBuilder::Text("Entry", false), false);
    const PluginProperties properties = Parse(builder.Build());
    EXPECT_EQ("in (PSHOP_ImageMode, RGBMode)", properties.enablingExpression);
    EXPECT_EQ("Entry", properties.entryPoint);
}

TEST(PluginPropertiesTest, EnablingExpressionDecidesOverModeFlags)
{
    const PluginProperties properties = Parse(FilterList().Build());
    // kEnabling lists GrayScaleMode, RGBMode, Gray16Mode and RGB48Mode, which are expected to read
    // as modes 1, 3, 10 and 11.
    for (int16_t mode : std::initializer_list<int16_t>{1, 3, 10, 11})
        EXPECT_TRUE(properties.Enables(mode)) << mode;
    for (int16_t mode : std::initializer_list<int16_t>{2, 4, 9, 12, 13})
        EXPECT_FALSE(properties.Enables(mode)) << mode;

    // Without an expression the mode flags decide. Byte 0x50 is 0101 0000, and its bits 1 and 3,
    // counted from the top, fit the expected modes 1 and 3.
    PluginProperties flagsOnly = properties;
    flagsOnly.enablingExpression.clear();
    EXPECT_TRUE(flagsOnly.Enables(1));
    EXPECT_TRUE(flagsOnly.Enables(3));
    EXPECT_FALSE(flagsOnly.Enables(10)) << "the mode flags know only 8-bit modes";
    EXPECT_FALSE(flagsOnly.Enables(4));
}

TEST(PluginPropertiesTest, DamagedListsAreRefusedWithTheReason)
{
    const std::vector<uint8_t> good = FilterList().Build();
    struct Case
    {
        const char* name;
        std::vector<uint8_t> list;
        std::string error;
    };
    // Dropping the last 8 bytes cuts into fici, the final record's 28 data bytes.
    std::vector<uint8_t> cutShort(good.begin(), good.end() - 8);
    // The 10-byte header alone still claims eight properties, so record 0 already lies past the
    // end.
    std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 10);
    PropertyListBuilder longName;
    // The Pascal length byte 20 claims more than the 4 data bytes.
    longName.Add("name", {20, 'a', 'b', 'c'});
    const Case cases[] = {
        {"empty", {}, "the plug-in property list is shorter than its header"},
        {"signature", FilterList().Build(2), "the plug-in property list has an unknown signature or version"},
        {"data cut", cutShort, "the data of property fici lies beyond the end of the plug-in property list"},
        {"count too high", headerOnly, "property 0 of the plug-in property list lies beyond its end"},
        {"pascal string", longName.Build(), "the plug-in property list's name string is longer than its data"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.error, ParseError(c.list)) << c.name;
}

TEST(PluginPropertiesTest, EnablingExpressionsOfOtherFormsAreRefused)
{
    EXPECT_EQ(std::set<int16_t>({1, 3, 10, 11}), ParseEnablingModes(kEnabling));
    // Spaces after the commas, after in and around the expression are optional, and CMYKMode reads
    // as mode 4.
    EXPECT_EQ(std::set<int16_t>({4}), ParseEnablingModes("  in(PSHOP_ImageMode,CMYKMode) "));
    const std::pair<const char*, const char*> cases[] = {
        {"PSHOP_ImageMode == RGBMode",
         "the host understands only enabling expressions of the form \"in (PSHOP_ImageMode, ...)\", "
         "not \"PSHOP_ImageMode == RGBMode\""},
        {"in (PSHOP_ImageDepth, RGBMode)",
         "the enabling expression does not test PSHOP_ImageMode: \"in (PSHOP_ImageDepth, RGBMode)\""},
        {"in (PSHOP_ImageMode, RGBMode, PurpleMode)", "unknown image mode \"PurpleMode\" in the enabling expression"},
    };
    for (const auto& c : cases)
    {
        try
        {
            ParseEnablingModes(c.first);
            // Reached only if ParseEnablingModes accepted a form that should be refused.
            ADD_FAILURE() << c.first;
        }
        catch (const HostError& error)
        {
            EXPECT_EQ(c.second, std::string(error.what()));
        }
    }
}
